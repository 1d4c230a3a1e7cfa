/*
 * Decides for each Qt event of a window's widgets whether the toolbox handles it alone or Qt's
 * widget gets it too. Presses and releases go to the control node that owns the receiving widget,
 * and keys become toolbox events for the focused control or, without one, the window. Closing,
 * activation and state changes count only on the frame itself. Handlers may dispose the window
 * midway, so the caller must keep the node alive until the call returns.
 */
#include "platform/toolbox/qt/Input.h"

#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Keys.h"

namespace platform {
namespace {

// False covers both an empty reference, such as the Control() that handleKey passes for a repeated
// key, and a button that cannot be reached just now.
bool hitIfReachable(const Control& button)
{
    const auto node = button.node();
    if (!node || !node->isReachable())
        return false;
    node->hit();
    return true;
}

bool mousePressed(WindowNode& window, QWidget& receiver, const QMouseEvent& press)
{
    Desktop& desktop = Desktop::instance();
    if (window.isVisible() && desktop.visibleWindows().front() != &window)
        desktop.turnTo(window);
    // Tested after turnTo, so a press of any button brings the window forward, but only the left
    // one goes on to a control.
    if (window.isDisposed() || press.button() != Qt::LeftButton)
        return true;

    ControlNode& control = window.root().ownerOf(receiver);
    if (!control.isReachable())
        return true;
    // The receiver may lie deep inside the control, so the point goes by way of the frame that
    // holds both. With the receiver at (110, 55) in the frame, the control at (100, 50) and a
    // press at (3, 4), the control gets (13, 9).
    const QPoint position =
        control.widget().mapFrom(&window.frame(), receiver.mapTo(&window.frame(), press.pos()));
    return control.press(position, press.type() == QEvent::MouseButtonDblClick ? 2 : 1);
}

/// Also behind a modal window, which may have opened while the button was down: nothing stays pressed.
bool mouseReleased(WindowNode& window, QWidget& receiver, QMouseEvent& release)
{
    if (window.isDisposed() || release.button() != Qt::LeftButton)
        return true;
    return window.root().ownerOf(receiver).mouseReleased(release);
}

// Return, Enter, Escape and Tab end here and do not reach the focused control's keyPressed, even
// when no button is set for them.
void handleKey(WindowNode& window, const KeyStroke& stroke)
{
    // A key that is held must not go on to answer the window that comes next.
    const bool isFresh = !stroke.event.isAutoRepeat();
    switch (stroke.character) {
    case key::kReturn:
    case key::kEnter: hitIfReachable(isFresh ? window.defaultButton : Control()); break;
    case key::kEscape: hitIfReachable(isFresh ? window.cancelButton : Control()); break;
    case key::kTab: window.advanceFocus(stroke.event.modifiers().testFlag(Qt::ShiftModifier)); break;
    default:
        if (ControlNode* focus = window.focus())
            focus->keyPressed(stroke);
    }
}

void sendKey(WindowNode& window, QKeyEvent& key)
{
    const bool isPress = key.type() == QEvent::KeyPress;
    // Qt numbers the keys from Shift to Scroll Lock in one row, so a range finds the modifiers and
    // locks.
    const bool isModifier = key.key() >= Qt::Key_Shift && key.key() <= Qt::Key_ScrollLock;
    if (!window.acceptsInput() || isModifier || (!isPress && key.isAutoRepeat()))
        return;

    const KeyStroke stroke{key, characterOf(key)};
    // A held key gives one kKeyDown, then kKeyRepeat for each repeat, and one kKeyUp at the end,
    // because repeated releases were dropped above.
    Event sent(!isPress ? event::kKeyUp : key.isAutoRepeat() ? event::kKeyRepeat : event::kKeyDown);
    sent.set(parameter::kCharacter, stroke.character).set(parameter::kModifiers, modifiersOf(key));
    EventTarget* focus = window.focus();
    (focus ? *focus : window).send(sent, [&](Event&) {
        if (isPress)
            handleKey(window, stroke);
        return kNoError;
    });
}

void closeBoxClicked(WindowNode& window)
{
    if (!window.acceptsInput())
        return;
    // A cancel button that cannot be reached makes the click do nothing; kClose is not sent in its
    // place.
    if (window.cancelButton) {
        hitIfReachable(window.cancelButton);
    } else {
        Event close = commandEvent(command::kClose);
        window.send(close);
    }
}

void stateChanged(WindowNode& window, const QWindowStateChangeEvent& change)
{
    const bool isCollapsed = window.frame().isMinimized();
    // Qt reports maximising in the same way, so only a change of the minimised state goes on.
    if (isCollapsed == change.oldState().testFlag(Qt::WindowMinimized))
        return;
    window.announce(isCollapsed ? event::kWindowCollapsed : event::kWindowExpand);
    if (!isCollapsed)
        window.announce(event::kWindowExpanded);
}

bool routeFrameEvent(WindowNode& window, QEvent& event)
{
    switch (event.type()) {
    case QEvent::Close:
        // Only its owner closes a window.
        event.ignore();
        closeBoxClicked(window);
        return true;
    case QEvent::WindowActivate: Desktop::instance().keyboardArrived(window); return false;
    case QEvent::WindowStateChange:
        stateChanged(window, static_cast<QWindowStateChangeEvent&>(event));
        return false;
    default: return false;
    }
}

} // namespace

bool routeInput(WindowNode& window, QWidget& receiver, QEvent& event)
{
    // Menus are windows of their own, and Qt works them.
    if (receiver.window() != &window.frame())
        return false;

    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return mousePressed(window, receiver, static_cast<QMouseEvent&>(event));
    case QEvent::MouseButtonRelease: return mouseReleased(window, receiver, static_cast<QMouseEvent&>(event));
    case QEvent::KeyPress:
    // True even for keys that sendKey drops, so Qt's widgets do not act on them by themselves.
    case QEvent::KeyRelease: sendKey(window, static_cast<QKeyEvent&>(event)); return true;
    case QEvent::Wheel:
        // Only a data browser scrolls; over other controls the wheel is swallowed and cannot
        // change their values.
        return !window.acceptsInput() || window.root().ownerOf(receiver).kind() != ControlKind::DataBrowser;
    case QEvent::MouseMove:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::ToolTip: return !window.acceptsInput();
    default: return &receiver == &window.frame() && routeFrameEvent(window, event);
    }
}

} // namespace platform
