/*
 * Keeps the tree of controls and the widgets that mirror it. The bounds of a whole tree share one
 * coordinate system, so moving a control shifts its descendants' bounds too, while each widget is
 * placed relative to its parent's corner.
 */
#include "platform/toolbox/qt/ControlNode.h"

namespace platform {

bool ControlNode::contains(const ControlNode& other) const
{
    return &other == this || (other.m_parent && contains(*other.m_parent));
}

ControlNode* ControlNode::find(ControlID wanted)
{
    if (id == wanted)
        return this;
    for (const auto& child : m_children) {
        if (ControlNode* found = child->find(wanted))
            return found;
    }
    return nullptr;
}

ControlNode& ControlNode::ownerOf(const QWidget& piece)
{
    for (const auto& child : m_children) {
        if (child->m_widget->isAncestorOf(&piece))
            return child->ownerOf(piece);
    }
    return *this;
}

void ControlNode::adopt(const std::shared_ptr<ControlNode>& child)
{
    if (ControlNode* former = std::exchange(child->m_parent, this)) {
        std::erase(former->m_children, child);
        former->childrenChanged();
    }
    m_children.push_back(child);
    child->moveToWindow(*m_window);
    if (child->m_widget->parentWidget() != m_widget)
        child->m_widget->setParent(m_widget);
    child->placeWidget();
    // QWidget::setParent hides the widget, so the control's own visibility is applied again.
    child->m_widget->setVisible(child->m_visible);
    childrenChanged();
}

void ControlNode::moveToWindow(WindowNode& window)
{
    m_window = &window;
    for (const auto& child : m_children)
        child->moveToWindow(window);
}

void ControlNode::dispose()
{
    // First, so that events already on their way skip this control's handlers.
    retire();
    m_window = nullptr;
    m_parent = nullptr;
    attachments = {};
    disposed();
    for (const auto& child : m_children)
        child->dispose();
}

void ControlNode::setBounds(const Rect& bounds)
{
    if (bounds == m_bounds)
        return;
    shift(bounds.left - m_bounds.left, bounds.top - m_bounds.top);
    // After the shift the top left corners agree, so a difference left here is one of size. Moving
    // left 10, right 110 to left 30, right 130 shifts by 20 and leaves none.
    const bool resized = std::exchange(m_bounds, bounds) != bounds;
    placeWidget();
    if (resized)
        sizeChanged();
}

void ControlNode::shift(int dx, int dy)
{
    m_bounds = m_bounds.offsetBy(dx, dy);
    for (const auto& child : m_children)
        child->shift(dx, dy);
}

void ControlNode::placeWidget()
{
    // A child at left 120 in a parent at left 100 gets a widget at x 20.
    const Rect origin = m_parent ? m_parent->m_bounds : Rect();
    m_widget->setGeometry(toQt(m_bounds.offsetBy(-origin.left, -origin.top)));
}

} // namespace platform
