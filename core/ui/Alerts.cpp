/*
 * Runs a modal alert while the session's context records its window. The filter of the outer run
 * does not judge the event it gets but runs the same alert again with an inner filter, and hands
 * the inner answer out as its own. This leaves a moment between the answer and the end of the
 * outer run in which the contexts can drop the window. The inner filter is either the standard one
 * or one that also watches for changed settings.
 */
#include "core/ui/Alerts.h"

#include "core/plugin/Context.h"
#include "core/settings/Preferences.h"
#include "platform/foundation/System.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace {

using platform::Alert;

constexpr std::uint32_t kFlashTicks = 30;

/// What the user does in the meantime is thrown away.
void WaitTime(std::uint32_t ticks)
{
    const std::uint32_t start = platform::tickCount();
    while (platform::tickCount() - start < ticks)
        platform::dropPendingEvents();
}

// Shows a key press as a press of the button. The flush has to come before the wait, which handles
// no events and would otherwise hold the highlight back.
void HiliteKeyDownItem(const Alert& alert, AlertItem item)
{
    alert.button(item).highlight(platform::kButtonPart);
    alert.window().flush();
    WaitTime(kFlashTicks);
}

// A missing character or modifier reads as 0, which matches no key. A plain full stop is no
// answer; it needs the command modifier.
std::optional<AlertItem> ItemForKey(const Event& event)
{
    namespace key = platform::key;
    const char16_t character = event.get(platform::parameter::kCharacter).value_or(0);
    const std::uint32_t modifiers = event.get(platform::parameter::kModifiers).value_or(0);
    if (character == key::kReturn || character == key::kEnter)
        return kAlertOK;
    if (character == key::kEscape || (character == u'.' && (modifiers & key::kCommandModifier)))
        return kAlertCancel;
    return std::nullopt;
}

/// Whether the alert asks about settings that another dialog has changed since.
bool IsOutdated(const Alert& alert)
{
    // The filter is given no session, so the context is found by the alert's window. That works
    // only while alertWindow is set, and slots without a context are passed over.
    for (int index = 0; index < kMaxContexts; ++index) {
        const PDECoreContext* context = PDECoreGetContextByIndex(index);
        if (context && context->alertWindow == alert.window())
            return PDECoreIsUserPListUpdated(context->session);
    }
    return false;
}

// An answer is put into item and reported with true. With false, item is left untouched and the
// event is still open.
bool DetectActivateDialogFilter(Alert& alert, const Event& event, AlertItem& item)
{
    if (event.type() == platform::event::kKeyDown || event.type() == platform::event::kKeyRepeat) {
        if (const std::optional<AlertItem> pressed = ItemForKey(event)) {
            HiliteKeyDownItem(alert, *pressed);
            item = *pressed;
            return true;
        }
    } else if (event.type() == platform::event::kWindowActivated && IsOutdated(alert)) {
        item = kAlertCancel;
        return true;
    }
    return false;
}

/// The alert is forgotten before its window closes, or the dialog that then becomes active would bring it
/// back to the front.
AlertItem RunAndForget(Alert& alert, const Alert::Filter& filter)
{
    const AlertItem item = alert.run(filter);
    // Any other item, such as a third button, leaves the contexts alone here; ShowAlert still
    // clears the session's own afterwards.
    if (item == kAlertOK || item == kAlertCancel) {
        // No session is known here either, so every context loses its alert window, not just the
        // one that showed this alert.
        for (int index = 0; index < kMaxContexts; ++index) {
            if (PDECoreContext* context = PDECoreGetContextByIndex(index))
                context->alertWindow = {};
        }
    }
    return item;
}

// The event only serves as the occasion to start the inner run, so its content is ignored.
bool ClearAlertWindowFilter(Alert& alert, const Event&, AlertItem& item)
{
    item = RunAndForget(alert, Alert::standardFilter);
    return true;
}

bool ClearAlertWindowForActEvtFilter(Alert& alert, const Event&, AlertItem& item)
{
    item = RunAndForget(alert, DetectActivateDialogFilter);
    return true;
}

// The cancel and other texts are passed on only when the request's button set includes those
// buttons; otherwise they are dropped even if filled in.
platform::AlertParameters ParametersFor(const AlertRequest& request)
{
    platform::AlertParameters parameters{
        .defaultText = request.defaultText,
        .defaultButton = request.defaultButton,
        .helpButton = request.helpButton,
    };
    if (request.buttons == AlertButtons::OKCancelOther)
        parameters.otherText = request.otherText;
    if (request.buttons == AlertButtons::OKCancel || request.buttons == AlertButtons::OKCancelOther) {
        parameters.cancelText = request.cancelText;
        // When cancelling is already the default button, the cancel button keeps the parameters'
        // own default, so the same item is not set in both roles.
        if (request.defaultButton != kAlertCancel)
            parameters.cancelButton = kAlertCancel;
    }
    return parameters;
}

void SetAlertWindow(PrintSession session, const Window& window)
{
    // A session without a context still gets its alert; it is just not recorded.
    if (PDECoreContext* context = PDECoreGetContextArgument(session))
        context->alertWindow = window;
}

AlertItem ShowAlert(const AlertRequest& request, PrintSession session, const Alert::Filter& filter)
{
    Alert alert(request.type, request.message, request.explanation, ParametersFor(request));
    // Has to precede the run, since IsOutdated recognises the context by this window.
    SetAlertWindow(session, alert.window());
    const AlertItem item = alert.run(filter);
    SetAlertWindow(session, {});
    return item;
}

} // namespace

AlertItem MyShowAlertArgument(const AlertRequest& request, PrintSession session)
{
    return ShowAlert(request, session, ClearAlertWindowFilter);
}

AlertItem MyShowAlertForActEvtArgument(const AlertRequest& request, PrintSession session)
{
    return ShowAlert(request, session, ClearAlertWindowForActEvtFilter);
}

} // namespace core
