/*
 * Keeps a pane's windows above its dialog when the dialog is shown or activated.
 * InstallWindowHandlers connects two callbacks to the dialog's window, and the two Handle
 * functions hold the work for them. Both gather the windows from back to front and raise them in
 * that order, but only while the dialog itself is the front window.
 */
#include "folioset/shared/WindowHandlers.h"

#include "core/plugin/Context.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/Events.h"

#include <algorithm>

namespace folioset::shared {

namespace {

namespace event = platform::event;

/// The context of a dialog that is the front window; otherwise null.
const PDECoreContext* DialogInFront(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    return context && context->window == platform::frontWindow() ? context : nullptr;
}

/// The windows that belong above the dialog, from back to front.
std::vector<Window> WindowsAbove(const PDECoreContext& dialog, std::vector<Window> subDialogs)
{
    subDialogs.push_back(dialog.deviceView.information.window);
    subDialogs.push_back(dialog.deviceView.version.window);
    return subDialogs;
}

void BringToFront(const std::vector<Window>& windows)
{
    // Each window is selected in turn, so the last in the list ends up in front. One marked as
    // being disposed of is skipped, as showing it would bring it back.
    for (const Window& window : windows) {
        if (window.referenceConstant() == kDisposingWindow)
            continue;
        window.show();
        window.select();
    }
}

platform::EventHandler WithoutCall(WindowEventHandler handler)
{
    return [handler = std::move(handler)](platform::HandlerCall&, Event& event) { return handler(event); };
}

} // namespace

WindowHandlers InstallWindowHandlers(PrintSession session, WindowEventHandler expand,
                                     WindowEventHandler activated)
{
    const Window window = PDECoreGetRootWindowArgument(session);
    // All five events reach the expand callback, though HandleWindowExpand acts only on hiding and
    // shown.
    return {
        window.installHandler({event::kWindowExpand, event::kWindowExpanded, event::kWindowShown,
                               event::kWindowHiding, event::kWindowHidden},
                              WithoutCall(std::move(expand))),
        window.installHandler({event::kWindowActivated}, WithoutCall(std::move(activated))),
    };
}

Status HandleWindowExpand(const Event& event, Window& front, std::vector<Window> subDialogs,
                          PrintSession session)
{
    // The front window has to be noted while the dialog is still hiding; by the time it is shown
    // again, the dialog is in front.
    if (event.type() == event::kWindowHiding)
        front = platform::frontWindow();

    const PDECoreContext* dialog = DialogInFront(session);
    if (event.type() == event::kWindowShown && dialog) {
        std::vector<Window> above = WindowsAbove(*dialog, std::move(subDialogs));
        // The remembered window goes last and so on top, unless it is the dialog itself or already
        // in the list. Taking it out of front keeps a later show from raising it again unless
        // another hide has recorded it.
        if (front != dialog->window && std::ranges::find(above, front) == above.end())
            above.push_back(std::exchange(front, {}));
        BringToFront(above);
    }
    return kEventNotHandled;
}

Status HandleWindowActivated(std::vector<Window> subDialogs, PrintSession session)
{
    if (const PDECoreContext* dialog = DialogInFront(session)) {
        std::vector<Window> above = WindowsAbove(*dialog, std::move(subDialogs));
        // An alert goes above everything else, so it is added last.
        above.push_back(dialog->alertWindow);
        BringToFront(above);
    }
    return kEventNotHandled;
}

} // namespace folioset::shared
