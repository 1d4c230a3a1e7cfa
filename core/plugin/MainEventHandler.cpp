/*
 * Watches the Print dialog's events and decides which may take effect. PDECoreMainEventHandler
 * sorts them by type; keys and clicks leave notes in the context, and a later hit on the default
 * button is judged by those notes. With them OnDefaultButton tells the user's Print from a press
 * that merely closes the device window or follows from another button. Hits on the frame's own
 * controls run their action and then a refresh. InstallDialogHandlers must have stored the two
 * dialog buttons before their hits can be recognized.
 */
#include "core/plugin/MainEventHandler.h"

#include "core/device/DeviceView.h"
#include "core/plugin/DialogRequests.h"
#include "core/plugin/Frame.h"
#include "core/plugin/Lifecycle.h"
#include "core/plugin/ListScrolling.h"
#include "core/util/System.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace {

namespace event = platform::event;
namespace key = platform::key;
namespace parameter = platform::parameter;

// A handler that returns success ends the event's journey; kEventNotHandled passes it on to the
// next handler and the default behaviour.
constexpr Status kConsumed = kNoError;
constexpr Status kGoesOn = kEventNotHandled;

Status OnCommand(PDECoreContext& context, FourCC command)
{
    switch (command) {
    // The plug-in was asked about Print when the default button was hit, whereas it is asked about
    // Preview here.
    case platform::command::kOK: context.printed = true; break;
    case platform::command::kPreview:
        if (PDECoreOnOK(context) != kNoError)
            return kConsumed;
        context.printed = true;
        break;
    case kPrintRefusedCommand:
        context.printed = false;
        // A visible pane is opened again, which PDECoreOnOpen allows without a Close.
        if (context.pane.isVisible())
            PDECoreOnOpen(context);
        break;
    default: break;
    }
    return kGoesOn;
}

void NoteInput(PDECoreContext& context, LastInput input, const Control& target)
{
    context.lastInput = input;
    context.defaultButtonAimed = target && target == context.defaultButton;
    // Push buttons with the print dialog's own signature do not count, which leaves those of the
    // extensions.
    context.otherButtonAimed = !context.defaultButtonAimed && target.kind() == ControlKind::PushButton
                               && target.id().signature != platform::kPrintDialogSignature;
}

void ForgetInput(PDECoreContext& context)
{
    NoteInput(context, LastInput::None, {});
}

Status ScrollTrayList(const PDECoreContext& context, char16_t character)
{
    const Control focus = context.window.keyboardFocus();
    if (!IsTrayList(focus))
        return kGoesOn;
    return PDECoreDataBrowserKeybordEvent(platform::DataBrowser(focus), character);
}

Status OnKeyDown(PDECoreContext& context, char16_t character)
{
    switch (character) {
    case key::kReturn:
    case key::kEnter:
        // OnDefaultButton reads this: a Return pressed while the device window is open closes that
        // window and does not print.
        context.deviceView.returnPressed = DeviceViewIsWindowOpen(context.deviceView);
        context.lastInput = LastInput::Key;
        context.defaultButtonAimed = true;
        return kGoesOn;
    // Consumed so that Escape does not cancel the dialog while the device window is open.
    case key::kEscape: return DeviceViewIsWindowOpen(context.deviceView) ? kConsumed : kGoesOn;
    // Space presses the focused control, so the focus is noted as the target.
    case key::kSpace: NoteInput(context, LastInput::Key, context.window.keyboardFocus()); return kGoesOn;
    default: return ScrollTrayList(context, character);
    }
}

Status OnDefaultButton(PDECoreContext& context)
{
    const bool onlyClosesDeviceWindow = context.deviceView.returnPressed;
    DeviceViewCloseWindow(context.deviceView);
    if (onlyClosesDeviceWindow) {
        ForgetInput(context);
        return kConsumed;
    }

    // A hit that follows from a press on one of the extensions' own buttons is not the user's Print.
    const bool incidental =
        context.lastInput != LastInput::None && !context.defaultButtonAimed && context.otherButtonAimed;
    // A click on an extension's button leaves Click, false and true in the three notes, so a
    // default-button hit that follows goes on without asking the plug-in. With no input noted, the
    // plug-in is asked.
    const bool refused = !incidental && PDECoreOnOK(context) != kNoError;
    // The notes serve for one hit; stale ones would distort the judgement of the next.
    ForgetInput(context);
    return refused ? kConsumed : kGoesOn;
}

/// Before 10.3 this blocks until the window closes. The context may be gone by then.
void OpenDeviceWindow(PDECoreContext& context)
{
    DeviceViewOpenWindowArgument(context.deviceView, context.session);
    if (GetSystemVersion() < kSystem10_3)
        Window(context.deviceView.information.window).runModal();
}

void OnFrameControl(PDECoreContext& context, std::int32_t id)
{
    // Copied because the context may be destroyed while the device window runs modally; the update
    // below then finds no context for this session and returns.
    const PrintSession session = context.session;
    switch (id) {
    case kResetButtonID: PDECoreReset(context); break;
    case kDeviceButtonID: OpenDeviceWindow(context); break;
    case kViewSwitchID: break;
    default: return;
    }
    PDECoreUpdateArgument(true, session);
}

Status OnHit(PDECoreContext& context, const Control& control)
{
    if (control == context.defaultButton)
        return OnDefaultButton(context);
    if (control == context.cancelButton)
        DeviceViewCloseWindow(context.deviceView);
    else
        OnFrameControl(context, control.id().id);
    return kGoesOn;
}

platform::EventHandler HandlerFor(PDECoreContext& context)
{
    // Captures the context by reference, so the handlers must be gone before it is destroyed.
    // PDECoreOnTerminate sees to that for the window and its two buttons.
    return
        [&context](platform::HandlerCall&, Event& event) { return PDECoreMainEventHandler(context, event); };
}

} // namespace

Status PDECoreMainEventHandler(PDECoreContext& context, const Event& event)
{
    const platform::EventType type = event.type();
    const Control control = event.get(parameter::kControl).value_or(Control());
    const char16_t character = event.get(parameter::kCharacter).value_or(0);

    if (type == event::kCommand)
        return OnCommand(context, event.get(parameter::kCommand).value_or(0));
    if (type == event::kKeyDown)
        return OnKeyDown(context, character);
    // A held key only scrolls; a repeated Return or Space leaves the notes alone.
    if (type == event::kKeyRepeat)
        return ScrollTrayList(context, character);
    if (type == event::kControlHit && control)
        return OnHit(context, control);

    if (type == event::kControlClick)
        NoteInput(context, LastInput::Click, control);
    else if (type == event::kWindowShown && context.open)
        PDECoreUpdateArgument(false, context.session);
    return kGoesOn;
}

void InstallDialogHandlers(PDECoreContext& context)
{
    context.windowHandler = context.window.installHandler(
        {event::kWindowExpand, event::kWindowExpanded, event::kWindowResizeCompleted, event::kWindowCollapsed,
         event::kKeyDown, event::kKeyRepeat, event::kControlClick, event::kWindowShown, event::kCommand},
        HandlerFor(context));
    context.defaultButton = context.window.defaultButton();
    context.defaultButtonHandler = InstallHitHandler(context, context.defaultButton);
    context.cancelButton = context.window.cancelButton();
    context.cancelButtonHandler = InstallHitHandler(context, context.cancelButton);
}

InstalledHandler InstallHitHandler(PDECoreContext& context, const Control& control)
{
    return control.installHandler({event::kControlHit}, HandlerFor(context));
}

} // namespace core
