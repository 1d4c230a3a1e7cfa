/*
 * Runs the device information window from opening to closing. Opening resets the view, notes the
 * PPD's installable options, reads the customization, creates the controls and handlers, and fills
 * the window before it makes the table for asking the printer. Commands then refresh the options,
 * open the version window or close everything. The handlers hold a reference to the view, so the
 * view must stay at its address while the window is open. Closing puts it back into its default
 * state.
 */
#include "core/device/DeviceView.h"

#include "core/device/InstallableOptions.h"
#include "core/device/OptionList.h"
#include "core/device/PictureRules.h"
#include "core/device/PrinterInfo.h"
#include "core/device/Refresh.h"
#include "core/device/VersionWindow.h"
#include "core/plugin/Accessors.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Customization.h"
#include "core/settings/DriverFolder.h"
#include "core/ui/Windows.h"
#include "core/util/Lookups.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace {

using namespace device;
using platform::DataBrowser;

constexpr StringView kNibWindow = u"DeviceView";
constexpr const char16_t* kPictureSubfolder = u"/dv/";
constexpr StringView kOutputBin = u"OutputBin";

constexpr FourCC kRefreshCommand = "Opin"_cc;
constexpr FourCC kVersionCommand = "Sver"_cc;

constexpr ControlTableEntry kDeviceControlTable[] = {
    {kOptionList, ControlKind::DataBrowser},
    {kPicture, ControlKind::Picture},
    {kInputTray, ControlKind::StaticText},
    {kOutputTray, ControlKind::StaticText},
    {kPrinterName, ControlKind::StaticText},
    {5002, ControlKind::StaticText},
    {kMessageText, ControlKind::StaticText},
    {5006, ControlKind::PushButton},
    {5007, ControlKind::PushButton},
    {kVersionButton, ControlKind::PushButton},
    {kRefreshButton, ControlKind::PushButton},
    {kMessageIcon, ControlKind::Icon},
    {5001, ControlKind::Separator},
    {5005, ControlKind::Separator},
    {kInputTrayGroup, ControlKind::GroupBox},
    {kOutputTrayGroup, ControlKind::GroupBox},
    {5020, ControlKind::GroupBox},
};

void ReadCustomization(DeviceViewData& view)
{
    view.printerInfo = ReadPrinterInfo();
    view.main = DictionaryAt(view.printerInfo, kMainGroup);
    // Acquiring is on unless the customization turns it off. The flag later decides whether the
    // refresh button is visible.
    view.acquireEnabled = BooleanAt(DictionaryAt(view.main, u"AcquireDeviceInfo"), kEnableKey).value_or(true);
    view.pictureFolder = PDECoreCopyPictDirectoryPathString() + kPictureSubfolder;

    const auto hasType = [&](StringView group, StringView type) {
        return CFStringEqualTo(StringAt(DictionaryAt(view.printerInfo, group), u"DialogType"), type);
    };
    view.advancedSetting = hasType(u"AdvancedSetting", u"1M");
    // Any other type, or a missing one, gives None, which hides the version button.
    view.versionDialogType = hasType(u"Version", u"1M")   ? VersionDialogType::Layout1M
                             : hasType(u"Version", u"2M") ? VersionDialogType::Layout2M
                                                          : VersionDialogType::None;
}

/// Blocks until the version window closes. The dialog, and the view with it, may be gone by then.
void RunVersionWindow(DeviceViewData& view)
{
    if (DeviceViewOpenVersionWindow(view) != kNoError)
        return;
    // Disabled while the version window is open; DeviceViewUpdateWindow enables it again once that
    // window is gone.
    view.information.control(kVersionButton).setEnabled(false);
    // Runs on a copy of the window, as the view's own may be emptied before the loop ends.
    Window(view.version.window).runModal();
}

Status DeviceViewWindowEventHandler(DeviceViewData& view, const Event& event)
{
    const FourCC command = event.get(platform::parameter::kCommand).value_or(0);
    // Copied first, because the view may not outlast the version window's loop and the update
    // below still needs the session.
    const PrintSession session = view.session;
    if (IsCloseCommand(command)) {
        // Returns right after closing, which has run the update step already and has reset the
        // view.
        DeviceViewCloseWindow(view);
        return kNoError;
    }
    if (command == kRefreshCommand)
        DeviceViewRefreshOptionInfo(view);
    else if (command == kVersionCommand)
        RunVersionWindow(view);
    else
        return kEventNotHandled;
    PDECoreUpdateArgument(true, session);
    return kNoError;
}

Status DeviceViewDrawEvent(const DeviceViewData& view, const Event& event)
{
    return DrawDevicePicture(event, kPicture, view.pictureList);
}

Status DeviceViewEmbedControls(DeviceViewData& view)
{
    DeviceWindow& window = view.information;
    if (const Status status = CreateDeviceWindow(window, kNibWindow, kDeviceControlTable); status != kNoError)
        return status;
    window.control(kRefreshButton).setVisible(view.acquireEnabled);
    window.control(kVersionButton).setVisible(view.versionDialogType != VersionDialogType::None);
    for (const std::int32_t group : {kInputTrayGroup, kOutputTrayGroup})
        window.control(group).setData(platform::tag::kFontStyle, {.font = platform::ControlFont::Mini});
    InstallDeviceHandlers(window, std::bind_front(DeviceViewWindowEventHandler, std::ref(view)), kPicture,
                          std::bind_front(DeviceViewDrawEvent, std::ref(view)));

    const DataBrowser list(window.control(kOptionList));
    // The callback is a plain function with no view bound to it, unlike the handlers above. The
    // session goes into the control's reference before the callback is installed.
    list.control().setReference(view.session);
    // The list is filled only once there is a callback to supply its data.
    if (list.setCallbacks({.itemData = DeviceViewBrowserSetGetItemData}) == kNoError)
        DeviceViewBrowserAddItem(list);
    return kNoError;
}

/// The display text of the key's choice in the ticket.
std::optional<String> DeviceViewCreatePPDAliasArgument(StringView key, PrintSession session)
{
    return PDECustomGetPPDAliasItem(key, PDECustomGetJobTicketPPDDict(session, key),
                                    GetPPDReference(session));
}

} // namespace

Status DeviceViewOpenWindowArgument(DeviceViewData& view, PrintSession session)
{
    // Must come before the reset below, which would drop the handlers and controls of an open
    // window.
    if (DeviceViewIsWindowOpen(view))
        return kFailed;
    view = {.session = session};
    // A failure means only that the PPD has no installable options. The window opens all the same,
    // for the name, the trays and the picture.
    DeviceViewCreateInstallableOptionGroup(view);
    ReadCustomization(view);
    // The view may be partly filled at this point, but without a window it still counts as closed,
    // so opening can be tried again.
    if (const Status status = DeviceViewEmbedControls(view); status != kNoError)
        return status;
    PresentDeviceWindow(view.information, session);
    // Fills the window before the wait below, so that it does not stand empty while the table is
    // made.
    DeviceViewUpdateWindow(view);

    const Window wait = WaitMessageStart(view.information.window);
    // Needs the option keys and the printer information read above, and comes before the check for
    // access, which gets the view with the table in it.
    view.mibTable = DeviceViewCreateMibOidTable(view.printerInfo, view.optionKeys);
    view.information.control(kRefreshButton).setEnabled(DeviceViewEnableToAccess(view));
    WaitMessageEnd(wait);
    return kNoError;
}

void DeviceViewUpdateWindow(DeviceViewData& view)
{
    const DeviceWindow& window = view.information;
    window.control(kVersionButton).setEnabled(!DeviceViewIsVersionWindowOpen(view));
    // Before the trays are named, since the rules may choose others.
    ApplyPictureRules(view);
    window.setText(kPrinterName, CreateNickNameCFStringFromPPDArgument(view.session));
    window.setText(kInputTray, DeviceViewCreatePPDAliasArgument(keyword::kInputSlot, view.session));
    window.setText(kOutputTray, DeviceViewCreatePPDAliasArgument(kOutputBin, view.session));
    DeviceViewBrowserAddItem(DataBrowser(window.control(kOptionList)));
    if (const Control picture = window.control(kPicture); picture.isVisible())
        picture.redraw();
}

bool DeviceViewIsWindowOpen(const DeviceViewData& view)
{
    return static_cast<bool>(view.information.window);
}

void DeviceViewCloseWindow(DeviceViewData& view)
{
    // First, while the picture rules that its update step runs still see what was acquired.
    DeviceViewCloseVersionWindow(view);
    // Taken off before the window goes, so that the list no longer asks for data during the
    // teardown.
    DataBrowser(view.information.control(kOptionList)).setCallbacks({});
    DeviceViewReleaseMibOidTable(view.mibTable);
    // Needs the session that the view still holds, so the reset of the view has to come last.
    CloseDeviceWindow(view.information, view.session);
    view = {};
}

void DeviceViewFinalize(DeviceViewData& view)
{
    view.session = {}; // leaves no dialog to update
    DeviceViewCloseWindow(view);
}

} // namespace core
