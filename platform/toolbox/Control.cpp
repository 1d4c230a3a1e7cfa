#include "platform/toolbox/Control.h"

#include "platform/toolbox/qt/ControlNode.h"
#include "platform/toolbox/qt/Inert.h"
#include "platform/toolbox/qt/WindowNode.h"

namespace platform {

Control::Control(std::weak_ptr<ControlNode> node)
    : m_node(std::move(node))
{
}

std::shared_ptr<ControlNode> Control::node() const
{
    std::shared_ptr<ControlNode> node = m_node.lock();
    return node && !node->isDisposed() ? std::move(node) : nullptr;
}

bool Control::operator==(const Control& other) const
{
    return node() == other.node();
}

ControlID Control::id() const
{
    return unlessInert(node(), &ControlNode::id);
}

ControlKind Control::kind() const
{
    return unlessInert(node(), &ControlNode::kind);
}

String Control::title() const
{
    return unlessInert(node(), &ControlNode::title);
}

void Control::setTitle(StringView title) const
{
    unlessInert(node(), &ControlNode::setTitle, title);
}

Window Control::window() const
{
    return unlessInert(node(), [](ControlNode& self) { return self.window()->reference(); });
}

Control Control::parent() const
{
    ControlNode* parent = unlessInert(node(), &ControlNode::parent);
    return parent ? parent->control() : Control();
}

std::vector<Control> Control::children() const
{
    std::vector<Control> controls;
    for (const auto& child : unlessInert(node(), &ControlNode::children))
        controls.emplace_back(child);
    return controls;
}

Control Control::find(ControlID id) const
{
    ControlNode* found = unlessInert(node(), &ControlNode::find, id);
    return found ? found->control() : Control();
}

Status Control::embed(const Control& child) const
{
    const auto self = node();
    const auto other = child.node();
    if (!self || !other)
        return kInvalidControl;
    if (!other->parent() || other->contains(*self))
        return kBadArgument;
    self->adopt(other);
    return kNoError;
}

Rect Control::bounds() const
{
    return unlessInert(node(), &ControlNode::bounds);
}

void Control::setBounds(const Rect& bounds) const
{
    unlessInert(node(), &ControlNode::setBounds, bounds);
}

Result<Rect> Control::bestBounds() const
{
    const auto self = node();
    if (!self)
        return Failure{kInvalidControl};
    const QSize size = self->bestSize();
    if (!size.isValid())
        return Failure{kControlDataNotSupported};
    return self->bounds().resizedTo(size.width(), size.height());
}

std::int32_t Control::value() const
{
    return unlessInert(node(), &ControlNode::value);
}

void Control::setValue(std::int32_t value) const
{
    unlessInert(node(), &ControlNode::setValue, value);
}

std::int32_t Control::minimum() const
{
    return unlessInert(node(), &ControlNode::minimum);
}

std::int32_t Control::maximum() const
{
    return unlessInert(node(), &ControlNode::maximum);
}

void Control::setRange(std::int32_t minimum, std::int32_t maximum) const
{
    unlessInert(node(), &ControlNode::setRange, minimum, maximum);
}

bool Control::isVisible() const
{
    return unlessInert(node(), &ControlNode::isVisible);
}

void Control::setVisible(bool visible) const
{
    unlessInert(node(), &ControlNode::setVisible, visible);
}

bool Control::isEnabled() const
{
    return unlessInert(node(), &ControlNode::isEnabled);
}

void Control::setEnabled(bool enabled) const
{
    unlessInert(node(), &ControlNode::setEnabled, enabled);
}

bool Control::isActive() const
{
    return unlessInert(node(), &ControlNode::isActive);
}

void Control::setActive(bool active) const
{
    unlessInert(node(), &ControlNode::setActive, active);
}

bool Control::isShowing() const
{
    return unlessInert(node(), &ControlNode::isVisibleInWindow) && window().isVisible();
}

bool Control::isUsable() const
{
    return unlessInert(node(), &ControlNode::isUsable);
}

void Control::redraw() const
{
    unlessInert(node(), [](ControlNode& self) { self.widget().update(); });
}

void Control::highlight(ControlPart part) const
{
    unlessInert(node(), &ControlNode::highlight, part);
}

std::any Control::reference() const
{
    return unlessInert(node(), [](ControlNode& self) { return self.attachments.reference; });
}

void Control::setReference(std::any reference) const
{
    if (const auto self = node())
        self->attachments.reference = std::move(reference);
}

std::any Control::property(FourCC creator, FourCC tag) const
{
    return unlessInert(node(), [&](ControlNode& self) {
        const auto found = self.attachments.properties.find({creator, tag});
        return found == self.attachments.properties.end() ? std::any() : found->second;
    });
}

void Control::setProperty(FourCC creator, FourCC tag, std::any value) const
{
    if (const auto self = node())
        self->attachments.properties[{creator, tag}] = std::move(value);
}

void Control::setAction(Action action) const
{
    if (const auto self = node())
        self->attachments.action = std::move(action);
}

InstalledHandler Control::installHandler(std::vector<EventType> types, EventHandler handler) const
{
    return unlessInert(node(), &ControlNode::installHandler, std::move(types), std::move(handler));
}

Status Control::send(Event& event) const
{
    const auto self = node();
    return self ? self->send(event) : kEventNotHandled;
}

Result<std::any> Control::untypedData(FourCC tag) const
{
    if (const auto self = node())
        return self->data(tag);
    return Failure{kInvalidControl};
}

Status Control::setUntypedData(FourCC tag, const std::any& value) const
{
    const auto self = node();
    return self ? self->setData(tag, value) : kInvalidControl;
}

} // namespace platform
