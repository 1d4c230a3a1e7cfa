#pragma once

#include "core/ppd/Keywords.h"
#include "folioset/shared/DetailView.h"

// Reading the trays and their media from the PPD and the ticket.

namespace folioset::shared {

struct TrayAttribute {
    StringView keyword;
    StringView labelKey; ///< in the table "Core"
    std::optional<String> TrayInfoItem::*choice;
};

inline constexpr std::array<TrayAttribute, kTrayAttributeCount> kTrayAttributes{{
    {keyword::kInputSlot, u"InputSlot", &TrayInfoItem::slot},
    {keyword::kMediaType, u"MediaType", &TrayInfoItem::mediaType},
    {keyword::kMediaColor, u"MediaColor", &TrayInfoItem::color},
    {keyword::kPrepunched, u"Prepunched", &TrayInfoItem::prepunched},
    {keyword::kMediaWeight, u"MediaWeight", &TrayInfoItem::weight},
}};
inline constexpr std::size_t kSlotAttribute = 0;
inline constexpr std::size_t kFirstMediaAttribute = 1;

/// Whether the job leaves the choice of the tray to the printer.
bool IsAutomaticTray(const TrayInfoItem&);

/// Takes the view's options from the PPD and, when they make it valid, lists the trays.
void CreateTrays(DetailViewData&, PrintSession);
/// Reads the job's tray and every tray's media afresh. What the ticket does not say, or says in words that
/// the PPD does not know, is the option's default. False when the PPD has no trays.
bool GetTrayTicketInfoArgument(DetailViewData&, PrintSession);

} // namespace folioset::shared
