/*
 * Keeps a window's visibility and keyboard focus, and tells its handlers and the desktop when they
 * change. m_focus remembers the chosen control even while that is hidden or disabled; focus()
 * gives it only while it can be used, and showFocus() makes Qt's focus follow. Showing, hiding and
 * disposing end by letting the desktop activate the window that is then in front.
 */
#include "platform/toolbox/qt/WindowNode.h"

#include "platform/toolbox/qt/Desktop.h"

#include <QApplication>
#include <QWindow>

#include <algorithm>

namespace platform {
namespace {

constexpr ControlPart kNoFocusPart = 0;
constexpr ControlPart kFocusPart = 1;

/// The controls that the Tab key stops at, and `current` even when it is none of them.
void collectTabStops(ControlNode& control, const ControlNode* current, std::vector<ControlNode*>& stops)
{
    const bool takesFocus = control.focusPolicy() != ControlNode::Focus::Never;
    if (&control == current || (takesFocus && control.isReachable()))
        stops.push_back(&control);
    // The walk goes on below a control that cannot be reached, because the current one may lie
    // there.
    for (const auto& child : control.children())
        collectTabStops(*child, current, stops);
}

void tellOfFocus(const Control& control, ControlPart part)
{
    Event changed(event::kControlSetFocusPart);
    control.send(changed.set(parameter::kControl, control).set(parameter::kControlPart, part));
}

} // namespace

WindowNode::WindowNode()
{
    // Made here and not in an initialiser: m_frame is declared after m_root and would not exist
    // yet as the parent.
    m_root = std::make_shared<ControlNode>(ControlKind::UserPane, new QWidget(&m_frame));
    m_root->moveToWindow(*this);
}

void WindowNode::resize(int width, int height)
{
    // Negative sizes become 0: (-5, 20) gives (0, 20).
    const QSize size = QSize(width, height).expandedTo({0, 0});
    m_frame.setFixedSize(size);
    m_root->setBounds(Rect().resizedTo(size.width(), size.height()));
}

bool WindowNode::acceptsInput() const
{
    return m_visible && Desktop::instance().letsInputReach(*this);
}

void WindowNode::show()
{
    // The flag is set before any handler runs, so a nested call to show() returns here.
    if (std::exchange(m_visible, true))
        return;
    const auto above = owner.node();
    const Qt::WindowType type = above || windowClass != WindowClass::Document ? Qt::Dialog : Qt::Window;
    // Setting the flags hides the widget and can replace its native window, so it is done only for
    // a real change, and before the frame is shown.
    if (m_frame.windowType() != type)
        m_frame.setWindowFlags(type);
    if (above) {
        // Makes Qt create the native window; until then windowHandle() is null.
        m_frame.winId();
        m_frame.windowHandle()->setTransientParent(above->frame().windowHandle());
    }
    m_frame.show();
    showFocus();

    Desktop::instance().raise(*this);
    announce(event::kWindowShown);
    Desktop::instance().activateFront();
}

void WindowNode::hide()
{
    if (!m_visible)
        return;
    // Handlers of kWindowHiding still find the window visible. Should one dispose it, withdraw()
    // has nothing left to do.
    announce(event::kWindowHiding);
    withdraw();
    announce(event::kWindowHidden);
    Desktop::instance().activateFront();
}

void WindowNode::dispose()
{
    // Unlike hide(), this announces neither kWindowHiding nor kWindowHidden.
    retire();
    m_root->dispose();
    withdraw();
    Desktop::instance().endModal(*this);
    Desktop::instance().activateFront();
}

void WindowNode::withdraw()
{
    if (!std::exchange(m_visible, false))
        return;
    // An open menu is a window of its own and would stay on the screen without the frame.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    m_frame.hide();
    Desktop::instance().withdraw(*this);
}

void WindowNode::announce(EventType type)
{
    Event announcement(type);
    send(announcement);
}

ControlNode* WindowNode::lastFocus() const
{
    const auto control = m_focus.node();
    // A control that has since moved to another window no longer counts as this one's focus.
    return control && control->window() == this ? control.get() : nullptr;
}

ControlNode* WindowNode::focus() const
{
    ControlNode* control = lastFocus();
    return control && control->isVisibleInWindow() && control->isUsable() ? control : nullptr;
}

void WindowNode::setFocus(ControlNode* control, Qt::FocusReason reason)
{
    const Control next = control ? control->control() : Control();
    // Replaced first, so that focus() below already speaks of the new control. If that is empty or
    // cannot be used, Qt's focus is taken from the old widget.
    const Control previous = std::exchange(m_focus, next);
    if (QWidget* shown = m_frame.focusWidget(); shown && !focus())
        shown->clearFocus();
    showFocus();
    if (control)
        control->focusArrived(reason);
    // Sent last, when the new focus is in place. Choosing the same control again sends nothing,
    // though focusArrived still runs.
    if (previous != next) {
        tellOfFocus(previous, kNoFocusPart);
        tellOfFocus(next, kFocusPart);
    }
}

void WindowNode::advanceFocus(bool backwards)
{
    std::vector<ControlNode*> stops;
    collectTabStops(*m_root, lastFocus(), stops);
    if (stops.empty())
        return;
    if (backwards)
        std::ranges::reverse(stops);
    // For stops A, B and C, Tab on C wraps to A. Backwards the list is C, B, A, so A wraps to C.
    // Without a focus nothing is found, and the front is taken: A forwards, C backwards.
    const auto current = std::ranges::find(stops, lastFocus());
    const bool wraps = current == stops.end() || current + 1 == stops.end();

    // The style draws focus rings only in a window that has seen the Tab key.
    m_frame.setAttribute(Qt::WA_KeyboardFocusChange);
    setFocus(wraps ? stops.front() : current[1], Qt::TabFocusReason);
}

void WindowNode::showFocus()
{
    const ControlNode* control = focus();
    if (control && m_frame.focusWidget() != &control->focusWidget())
        control->focusWidget().setFocus(Qt::OtherFocusReason);
}

} // namespace platform
