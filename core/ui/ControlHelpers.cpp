/*
 * Sets single attributes of controls, mostly through ReadControlData and WriteControlData, which
 * deal with an empty control. The procedure setters and the two tooltip setters each share a local
 * helper. Option controls take a longer path: an option is found or created, then the popup's menu
 * is rebuilt, and last the default is shown.
 */
#include "core/ui/ControlHelpers.h"

#include "core/ppd/OptionControls.h"
#include "core/ppd/Session.h"
#include "core/ui/ControlAccess.h"

namespace core {

namespace tag = platform::tag;
using platform::HelpContent;

namespace {

template <typename Procedure>
Status SetProcedure(const Control& field, platform::ControlTag<Procedure> tag, Procedure procedure)
{
    field.setData(tag, std::move(procedure));
    return field ? kNoError : kBadArgument;
}

Status SetTooltip(const Control& control, HelpContent::Kind kind, OptionalText minimum, OptionalText maximum)
{
    // An empty control is let through on purpose, so that WriteControlData answers it with
    // kBadArgument. With one of the two texts given, both are written and the missing one becomes
    // none.
    if (control && !minimum && !maximum)
        return kNoError;
    return WriteControlData(control, tag::kHelpContent,
                            {kind, std::optional<String>(minimum), std::optional<String>(maximum)});
}

} // namespace

Status SetEditTextSingleLine(const Control& field, bool singleLine)
{
    return WriteControlData(field, tag::kSingleLine, singleLine);
}

Status SetEditTextKeyScriptBehavior(const Control& field, FourCC behavior)
{
    return WriteControlData(field, tag::kKeyScriptBehavior, behavior);
}

Status SetEditTextUnicodePostUpdateProc(const Control& field, platform::PostUpdateProc procedure)
{
    return SetProcedure(field, tag::kPostUpdateProc, std::move(procedure));
}

Status SetEditTextValidationProc(const Control& field, platform::ValidationProc procedure)
{
    return SetProcedure(field, tag::kValidationProc, std::move(procedure));
}

Status SetProgressIndicatorState(const Control& indicator, bool determinate)
{
    // The tag has the opposite sense, so the flag is turned round here and turned back in
    // GetProgressIndicatorState.
    return WriteControlData(indicator, tag::kIndeterminate, !determinate);
}

Result<bool> GetProgressIndicatorState(const Control& indicator)
{
    const auto indeterminate = ReadControlData(indicator, tag::kIndeterminate);
    // A failed read is passed on as a failure, so it cannot be mistaken for either state.
    if (!indeterminate)
        return indeterminate.failure();
    return !*indeterminate;
}

Status SetIconControlResourceID(const Control& icon, std::int16_t resourceID)
{
    // The only setter here that asks for a redraw, so the new icon shows without the caller's
    // help.
    return WriteControlData(icon, tag::kIconResourceID, resourceID, Redraw::Yes);
}

Status SetControlTooltipMessage(const Control& control, OptionalText minimum, OptionalText maximum)
{
    return SetTooltip(control, HelpContent::Kind::Text, minimum, maximum);
}

Status SetControlTooltipLocalizableKey(const Control& control, OptionalText minimumKey,
                                       OptionalText maximumKey)
{
    return SetTooltip(control, HelpContent::Kind::LocalizableKey, minimumKey, maximumKey);
}

Result<platform::Menu> GetPopupButtonMenuRef(const Control& popup)
{
    return popup.data(tag::kMenu);
}

Status SyncPopupButtonToMenu(const Control& popup)
{
    const auto menu = GetPopupButtonMenuRef(popup);
    // Items count from 1: a menu of 5 gives the range 1 to 5, and an empty one 0 to 0 instead of a
    // minimum above the maximum. If the menu cannot be read, the range stays and the failure is
    // returned.
    if (menu)
        popup.setRange(std::min(menu->itemCount(), 1), menu->itemCount());
    return menu.status();
}

void PDECustomSetPPDItemsForControlArgument(StringView keyword, ControlKind kind, const Control& control,
                                            const PPDUIOption* option, PrintSession session)
{
    if (keyword.empty() || !control)
        return;
    // Owns an option created here until the function returns. An option passed in stays the
    // caller's and is only looked at.
    const auto ownOption = option ? nullptr : CreatePPDUIOptionWithCFKey(GetPPDReference(session), keyword);
    const PPDUIOption* shown = option ? option : ownOption.get();
    if (!shown)
        return;

    if (kind == ControlKind::PopupButton) {
        // The choices have to be in the menu before the default can be selected among them. Kinds
        // other than popup and checkbox are left as they are.
        RebuildPopupMenuWithPPDOption(control, *shown);
        SetPopupMenuDefaultWithPPDOption(control, *shown);
    } else if (kind == ControlKind::CheckBox) {
        SetCheckBoxDefaultWithPPDOption(control, *shown);
    }
}

} // namespace core
