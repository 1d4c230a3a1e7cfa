/*
 * Supplies the list of installable options with rows and cell contents. The print session in the
 * list's reference leads to the plug-in context and from there to the view, whose option keys and
 * option states share one row index. The cells show what a refresh acquired, and filling them
 * notes the keyword and the PPD's choice that the next refresh compares against, so a row has to
 * be drawn before it can be refreshed.
 */
#include "core/device/OptionList.h"

#include "core/device/InstallableOptions.h"
#include "core/plugin/Context.h"
#include "core/plugin/Module.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/preview/ImageFiles.h"

namespace core {

namespace {

using platform::DataBrowser;
using platform::ItemData;

DeviceViewData* ViewOf(const DataBrowser& list)
{
    // Kept in a local because any_cast returns a pointer into it.
    const std::any reference = list.control().reference();
    const auto* session = std::any_cast<PrintSession>(&reference);
    PDECoreContext* context = session ? PDECoreGetContextArgument(*session) : nullptr;
    return context ? &context->deviceView : nullptr;
}

std::optional<String> DisplayText(const char* text, const ppd_file_t* ppd)
{
    return platform::decode(text, GetCFStringEncodingFromPPD(ppd));
}

std::optional<platform::Icon> WarningIcon()
{
    std::optional<platform::Icon> icon = MyRegisterIconRefFromURL(
        PlugInSignature, kWarningIcon.type, platform::Url::fromPath(kWarningIcon.path()));
    MyUnregisterIconRef(PlugInSignature, kWarningIcon.type);
    return icon;
}

/// The choice that a row shows: the acquired one, else the PPD's default. Null when the option lacks it.
const ppd_choice_t* DeviceViewGetPpdOption(ppd_file_t* ppd, StringView keyword,
                                           const InstallableOptionState& row)
{
    const ppd_option_t* option = FindInstallableOption(ppd, keyword);
    if (!option)
        return nullptr;
    const std::string shown = row.acquired ? platform::toUtf8(*row.acquired) : option->defchoice;
    for (const ppd_choice_t& choice : platform::choicesOf(*option)) {
        if (choice.choice == shown)
            return &choice;
    }
    return nullptr;
}

ItemData NameCell(ppd_file_t* ppd, const String& keyword, InstallableOptionState& row)
{
    const ppd_option_t* option = FindInstallableOption(ppd, keyword);
    if (!option)
        return {};
    // Set only for an option that the PPD has; Acquire passes over a state without a keyword.
    row.keyword = keyword;
    return {.text = DisplayText(option->text, ppd), .icon = row.mismatch ? WarningIcon() : std::nullopt};
}

ItemData ChoiceCell(ppd_file_t* ppd, const String& keyword, InstallableOptionState& row)
{
    const ppd_choice_t* found = DeviceViewGetPpdOption(ppd, keyword, row);
    const std::optional<String> choice =
        found ? platform::fromUtf8(found->choice) : PDECustomGetPPDDefaultItem(keyword, ppd);
    // Noted once, from the first showing that yields a choice. Were it overwritten after a
    // refresh, an acquired choice would be compared with itself and a mismatch would vanish at the
    // next refresh.
    if (!row.ppdChoice)
        row.ppdChoice = choice;
    return {.text = found ? DisplayText(found->text, ppd) : PDECustomGetPPDAliasItem(keyword, choice, ppd)};
}

} // namespace

void DeviceViewBrowserAddItem(const DataBrowser& list)
{
    const DeviceViewData* view = ViewOf(list);
    if (!view || view->optionKeys.empty())
        return;
    list.removeAllItems();
    list.addNumberedItems(view->optionKeys.size());
    list.control().redraw();
}

Status DeviceViewBrowserSetGetItemData(const DataBrowser& list, platform::ItemID item, FourCC property,
                                       ItemData& cell, bool setValue)
{
    // The cells cannot be edited, so a request to store one succeeds without effect.
    if (setValue)
        return kNoError;
    if (property != kOptionNameColumn && property != kOptionChoiceColumn)
        return platform::kPropertyNotSupported;

    DeviceViewData* view = ViewOf(list);
    // Item 0 wraps round to a huge row and fails the test. The states are indexed without a check
    // of their own, so there must be at least as many as keys.
    if (const std::size_t row = item - 1; view && row < view->optionKeys.size()) {
        const auto fill = property == kOptionNameColumn ? NameCell : ChoiceCell;
        cell = fill(GetPPDReference(view->session), view->optionKeys[row], view->optionStates[row]);
    }
    return kNoError;
}

} // namespace core
