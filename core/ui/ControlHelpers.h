#pragma once

#include "core/ppd/Option.h"
#include "platform/toolbox/ControlData.h"

// Setting controls up. A control that is gone gives kBadArgument.

namespace core {

constexpr ControlID MakeControlID(FourCC signature, std::int32_t id)
{
    return {signature, id};
}

Status SetEditTextSingleLine(const Control&, bool);
Status SetEditTextKeyScriptBehavior(const Control&, FourCC behavior);
// These two succeed whatever the control says to them.
Status SetEditTextUnicodePostUpdateProc(const Control&, platform::PostUpdateProc);
Status SetEditTextValidationProc(const Control&, platform::ValidationProc);

Status SetProgressIndicatorState(const Control&, bool determinate);
/// Whether it is determinate.
Result<bool> GetProgressIndicatorState(const Control&);
Status SetIconControlResourceID(const Control&, std::int16_t);

// A short and a long tooltip; with neither, the control keeps what it has.
Status SetControlTooltipMessage(const Control&, OptionalText minimum, OptionalText maximum);
Status SetControlTooltipLocalizableKey(const Control&, OptionalText minimumKey, OptionalText maximumKey);

Result<platform::Menu> GetPopupButtonMenuRef(const Control&);
/// Fits the popup's range to its menu.
Status SyncPopupButtonToMenu(const Control&);

/// Gives a popup the option's choices, and has a popup or checkbox show the option's default. Without an
/// option, the keyword's is taken from the session's PPD.
void PDECustomSetPPDItemsForControlArgument(StringView keyword, ControlKind, const Control&,
                                            const PPDUIOption*, PrintSession);

} // namespace core
