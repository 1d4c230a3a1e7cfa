/*
 * Builds the frame around a plug-in's pane and keeps what it shows up to date. PDECoreEmbed moves
 * the controls from a nib window into the host's pane, hooks up the buttons, picks the first view
 * and lets the plug-in fill its part; it can run again until the plug-in succeeds.
 * PDECoreUpdateArgument is the common refresh: the plug-in goes first, then the preview or the
 * details are shown, then the device windows and their button follow. Both work on the
 * PDECoreContext, whose control members one table ties to nib IDs.
 */
#include "core/plugin/Frame.h"

#include "core/device/DeviceView.h"
#include "core/device/VersionWindow.h"
#include "core/plugin/MainEventHandler.h"
#include "core/plugin/Module.h"
#include "core/settings/Customization.h"
#include "core/ui/Windows.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr StringView kFrameWindow = u"MainFrame";
constexpr StringView kPreviewFirstKey = u"PaperViewDefault";
constexpr StringView kViewFixedKey = u"PaperViewFixed";

struct CoreControlTableEntry {
    std::int32_t id;
    ControlKind kind;
    Control PDECoreContext::*field;
};

// BuildFrame looks each row up by ID and stores the control through the member pointer, while
// InstallFrameHandlers goes by the kind. A push button or radio group added here gets a hit
// handler by itself, but OnFrameControl must know its ID to act on it.
constexpr CoreControlTableEntry kCoreControlTable[] = {
    {1000, ControlKind::UserPane, &PDECoreContext::frame},
    {kViewSwitchID, ControlKind::RadioGroup, &PDECoreContext::viewSwitch},
    {kDeviceButtonID, ControlKind::PushButton, &PDECoreContext::deviceButton},
    {kResetButtonID, ControlKind::PushButton, &PDECoreContext::resetButton},
    {1200, ControlKind::PictureIcon, &PDECoreContext::hintIcon},
    {1201, ControlKind::StaticText, &PDECoreContext::hintText},
    {kPreviewGroupID, ControlKind::GroupBox, &PDECoreContext::previewGroup},
    {3000, ControlKind::GroupBox, &PDECoreContext::detailGroup},
    {3100, ControlKind::UserPane, &PDECoreContext::pluginPane},
};

platform::Rect CenteredAtTop(const platform::Rect& frame, const platform::Rect& pane)
{
    // A pane at left 10 and 500 wide gives a frame 486 wide a left edge of 10 + 14 / 2 = 17.
    const int left = pane.left + (pane.width() - frame.width()) / 2;
    return frame.offsetBy(left - frame.left, pane.top - frame.top);
}

void BuildFrame(PDECoreContext& context)
{
    const Result<Window> source = MyCreateWindowFromNib(kCoreNib, kFrameWindow);
    if (!source)
        return;

    // Saved first, since the loop below overwrites the member.
    const Control refusedFrame = context.frame;
    for (const CoreControlTableEntry& row : kCoreControlTable)
        context.*row.field = source->findControl({CoreSignature, row.id});
    context.frame.setBounds(CenteredAtTop(context.frame.bounds(), context.pane.bounds()));
    context.pane.embed(context.frame);
    context.frame.setVisible(true);

    // The frame of an earlier attempt goes down with the nib's window, and all that the plug-in put into it.
    if (refusedFrame)
        source->root().embed(refusedFrame);
    source->dispose();
}

void InstallFrameHandlers(PDECoreContext& context)
{
    // A repeated attempt has new controls, so the handlers of the previous ones are dropped first.
    context.frameHandlers.clear();
    for (const CoreControlTableEntry& row : kCoreControlTable) {
        if (row.kind == ControlKind::PushButton || row.kind == ControlKind::RadioGroup)
            context.frameHandlers.push_back(InstallHitHandler(context, context.*row.field));
    }
}

void ChooseFirstView(PDECoreContext& context)
{
    const std::optional<EntryPList> entry = MyPListCreateCustomInfoDictionary(context.pluginName);
    // Without this key the context keeps the view it already has.
    if (const std::optional<bool> previewFirst = BooleanAt(entry, kPreviewFirstKey))
        context.viewState = *previewFirst ? kViewPreview : kViewDetails;
    if (BooleanAt(entry, kViewFixedKey).value_or(false))
        context.viewSwitch.setEnabled(false);
    // Set even when the switch is disabled, because UpdateChosenView reads the view from the
    // switch.
    context.viewSwitch.setValue(context.viewState);
}

void UpdateChosenView(PDECoreContext& context)
{
    const bool preview = context.viewSwitch.value() == kViewPreview;
    // Or the tray list would keep the keyboard while it is hidden.
    if (preview && context.detailGroup.isVisible())
        context.window.setKeyboardFocus({});
    context.previewGroup.setVisible(preview);
    context.detailGroup.setVisible(!preview);
    if (preview && context.open) {
        PaperViewUpdate(context.paperView);
        IconViewUpdate(context.paperView);
    }
}

void UpdateDeviceWindows(PDECoreContext& context)
{
    DeviceViewData& view = context.deviceView;
    if (DeviceViewIsWindowOpen(view))
        DeviceViewUpdateWindow(view);
    if (DeviceViewIsVersionWindowOpen(view))
        DeviceViewUpdateVersionWindow(view);
    context.deviceButton.setEnabled(!DeviceViewIsWindowOpen(view));
    context.deviceButton.redraw();
}

} // namespace

Status PDECoreEmbed(PDECoreContext& context)
{
    if (context.embedded)
        return kNoError;

    BuildFrame(context);
    InstallFrameHandlers(context);
    ChooseFirstView(context);
    PaperViewInitializeArgument(context.paperView, context.session);
    UIConstraintsPPDInitializeArgument(context.uiConstraints, context.session);

    const Status status =
        CallPlugin(context, &PDEPluginVTable::OnEmbed, context.pluginPane, context.detailGroup);
    // Only success ends the attempts; after a failure the next call goes through all the steps
    // again.
    context.embedded = status == kNoError;
    return status;
}

// Takes the session rather than a context, so that a caller whose context may have been destroyed
// meanwhile can still call it. A session without a context, or with one not yet initialized, is
// left alone and counts as success.
Status PDECoreUpdateArgument(bool byUser, PrintSession session)
{
    PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context || !context->initialized)
        return kNoError;

    const Status status = CallPlugin(*context, &PDEPluginVTable::OnUpdate, byUser);
    UpdateChosenView(*context);
    UpdateDeviceWindows(*context);
    return status;
}

} // namespace core
