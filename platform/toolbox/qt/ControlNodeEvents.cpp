/*
 * Turns a control's presses, clicks and part hits into events and sends them to the control, then
 * up through its parents to the window. A hit that no handler takes ends in handle, which sends
 * the control's command, if it has one, as a second event.
 */
#include "platform/toolbox/qt/ControlNode.h"
#include "platform/toolbox/qt/WindowNode.h"

namespace platform {

EventTarget* ControlNode::nextTarget() const
{
    // The cast gives both branches one type.
    return m_parent ? static_cast<EventTarget*>(m_parent) : m_window;
}

Event ControlNode::makeEvent(EventType type)
{
    Event made(type);
    made.set(parameter::kControl, control());
    return made;
}

Status ControlNode::handle(Event& unhandled)
{
    if (unhandled.type() != event::kControlHit || command == 0)
        return kEventNotHandled;
    Event issued = commandEvent(command);
    return send(issued);
}

std::optional<QPoint> ControlNode::locate(ControlPart part) const
{
    return part == 0 ? std::optional(m_widget->rect().center()) : std::nullopt;
}

bool ControlNode::press(QPoint position, int clickCount)
{
    m_clickCount = clickCount;
    if (focusPolicy() == Focus::ByTabOrClick)
        m_window->setFocus(this, Qt::MouseFocusReason);
    // The focus change may have disposed the control; then the press counts as taken.
    return isDisposed() || mousePressed(position);
}

bool ControlNode::click(int clickCount)
{
    Event clicked = makeEvent(event::kControlClick);
    return send(clicked.set(parameter::kClickCount, clickCount)) == kEventNotHandled && isReachable();
}

void ControlNode::hit(int clickCount, ControlPart part)
{
    Event wasHit = makeEvent(event::kControlHit);
    wasHit.set(parameter::kControlPart, part);
    if (clickCount > 0)
        wasHit.set(parameter::kClickCount, clickCount);
    send(wasHit);
}

bool ControlNode::act(ControlPart part)
{
    // A copy, since the action may dispose the control, which clears the attachments while the
    // action still runs.
    const Control::Action action = attachments.action;
    if (!action)
        return false;
    callOut([&] { action(control(), part); });
    return true;
}

} // namespace platform
