#pragma once

#include "core/ppd/TicketItems.h"

// The job's features as the small numbers that the previews work with. Each goes by the ticket's choice,
// else by the PPD's default.

namespace core {

Reading GetJimonModeHideOption(PrintSession);
Reading GetCopyProtect(PrintSession);
Reading GetAccountTrack(PrintSession);
Reading GetAuthentication(PrintSession);
Reading GetOriginalImageType(PrintSession);
Reading GetFold(PrintSession);
Reading GetOutputMethod(PrintSession);
Reading GetSelectColor(PrintSession);

// These cannot fail: 0 stands for none of the known choices.
std::int32_t GetStapleOption(PrintSession);
std::int32_t GetPunchOption(PrintSession);
std::int32_t Get2in1Type(PrintSession);
std::int32_t GetPosterType(PrintSession);
std::int32_t GetBindPosition(PrintSession);
std::int32_t GetDuplexType(PrintSession);
std::int32_t GetBookletType(PrintSession);

bool bGetStaple(PrintSession);
bool bGetPunch(PrintSession);
bool bGetPosterBorder(PrintSession);
bool bGetForm(PrintSession);
bool bGetWMark(PrintSession);

bool bIsProvided2in1Argument(PrintSession);
bool bIsProvidedFoldArgument(PrintSession);
bool bIsProvidedWMarkArgument(PrintSession);
bool bIsProvidedFormArgument(PrintSession);

} // namespace core
