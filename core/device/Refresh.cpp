/*
 * Asks the printer about the installable options and shows whether its answers differ from the
 * PPD. A refresh runs AcquireAll over the view's option states, sets the message in the
 * information window, and has the list update its cells from those states. Both the access check
 * and the acquisition query through the print session's context, so they share its remembered
 * address.
 */
#include "core/device/Refresh.h"

#include "core/device/MibEvaluation.h"
#include "core/device/MibQueries.h"
#include "core/plugin/Context.h"
#include "core/plugin/Module.h"
#include "core/preview/ImageFiles.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/DataBrowser.h"

#include <algorithm>

namespace core {

namespace {

constexpr std::string_view kSystemObjectID = "1.3.6.1.2.1.1.2.0";

constexpr StringView kFailureMessage = u"CantGetInformation";
constexpr StringView kMismatchMessage = u"SetteingMismatch";

void Forget(std::span<InstallableOptionState> options)
{
    for (InstallableOptionState& option : options) {
        option.mismatch = false;
        option.acquired.reset();
    }
}

/// False when that fails. An option without rules is taken to be as the PPD says.
bool Acquire(InstallableOptionState& option, const MibOidTable& table, const MibQuery& query)
{
    if (!option.keyword)
        return true;
    const MibOidTableEntry* entry = FindMibEntry(table, *option.keyword);
    option.acquired = entry ? AcquireChoice(*entry, query) : option.ppdChoice;
    // An acquisition that failed differs from a known PPD choice and sets the mark too;
    // DeviceViewRefreshOptionInfo takes it away again through Forget.
    option.mismatch = option.acquired != option.ppdChoice;
    return option.acquired && option.ppdChoice;
}

bool AcquireAll(DeviceViewData& view)
{
    PDECoreContext* context = PDECoreGetContextArgument(view.session);
    const MibQuery query = [context](AsnType type, std::string_view identifier) {
        return PDECoreGetMibValue(*context, type, identifier);
    };
    Forget(view.optionStates);
    bool acquiredAll = true;
    for (InstallableOptionState& option : view.optionStates) {
        // The query dereferences the context, so the test for null has to come first. A failure
        // does not end the loop: the remaining options are still tried.
        if (!context || !Acquire(option, view.mibTable, query))
            acquiredAll = false;
    }
    return acquiredAll;
}

void ShowMessage(const DeviceWindow& window, StringView key, const IconFile& icon)
{
    window.setText(device::kMessageText, Localized(key, StringTable::Core));
    PDECoreSetIconArgument(icon, window.control(device::kMessageIcon));
}

void ClearMessage(const DeviceWindow& window)
{
    window.setText(device::kMessageText, u"");
    window.control(device::kMessageIcon).setVisible(false);
}

} // namespace

bool DeviceViewEnableToAccess(const DeviceViewData& view)
{
    PDECoreContext* context = PDECoreGetContextArgument(view.session);
    const ConnectionType connection = GetConnectionType(view.session);
    // The steps run from cheap to costly: the printer is queried only for an LPD or Bonjour queue.
    // Of the first answer only its success counts, not the value.
    return context && (connection == ConnectionType::Lpd || connection == ConnectionType::Bonjour)
           && PDECoreGetMibValue(*context, AsnType::ObjectIdentifier, kSystemObjectID)
           && PDECoreCheckMibPrinterModel(*context);
}

void DeviceViewRefreshOptionInfo(DeviceViewData& view)
{
    const DeviceWindow& window = view.information;
    const Window wait = WaitMessageStart(window.window);
    if (!AcquireAll(view)) {
        // One failed option discards the results of the others too, so the list falls back to the
        // PPD's choices.
        Forget(view.optionStates);
        ShowMessage(window, kFailureMessage, kHintIcon);
        window.control(device::kRefreshButton).setEnabled(false);
    } else if (std::ranges::any_of(view.optionStates, &InstallableOptionState::mismatch)) {
        ShowMessage(window, kMismatchMessage, kWarningIcon);
    } else {
        ClearMessage(window);
    }
    // Comes after the states are settled, since the cells take choice and warning icon from them.
    platform::DataBrowser(window.control(device::kOptionList)).updateItems();
    WaitMessageEnd(wait);
}

} // namespace core
