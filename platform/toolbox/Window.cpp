/*
 * Implements the reference that programs hold to a window: a weak pointer, resolved through node()
 * whenever it is used. While the window lives, calls go to its node or to the node's Qt frame;
 * afterwards they do nothing or give an empty answer. Stacking, activation and modal loops concern
 * several windows, so those go to the one Desktop.
 */
#include "platform/toolbox/Window.h"

#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Inert.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QWindow>

namespace platform {
namespace {

/// How long `flush` waits for the window system to put a new window on the screen.
constexpr std::chrono::milliseconds kExposureTimeout{250};

} // namespace

Window::Window(std::weak_ptr<WindowNode> node)
    : m_node(std::move(node))
{
}

std::shared_ptr<WindowNode> Window::node() const
{
    std::shared_ptr<WindowNode> node = m_node.lock();
    // A disposed node counts as gone even while a running handler still holds it.
    return node && !node->isDisposed() ? std::move(node) : nullptr;
}

Window::operator bool() const
{
    return node() != nullptr;
}

bool Window::operator==(const Window& other) const
{
    // Two references to windows that are gone both resolve to null and are equal, also to
    // Window().
    return node() == other.node();
}

void Window::dispose() const
{
    unlessInert(node(), &WindowNode::dispose);
    Desktop::instance().sweep();
}

Control Window::root() const
{
    return unlessInert(node(), [](WindowNode& self) { return self.root().control(); });
}

Control Window::defaultButton() const
{
    return unlessInert(node(), &WindowNode::defaultButton);
}

Control Window::cancelButton() const
{
    return unlessInert(node(), &WindowNode::cancelButton);
}

Control Window::keyboardFocus() const
{
    ControlNode* focus = unlessInert(node(), &WindowNode::focus);
    return focus ? focus->control() : Control();
}

void Window::setKeyboardFocus(const Control& control) const
{
    // A control of another window is ignored. An inert one is passed on as null, which clears the
    // focus.
    if (!control || control.window() == *this)
        unlessInert(node(), &WindowNode::setFocus, control.node().get(), Qt::OtherFocusReason);
}

String Window::title() const
{
    return unlessInert(node(), [](WindowNode& self) { return fromQt(self.frame().windowTitle()); });
}

void Window::setTitle(StringView title) const
{
    if (const auto self = node())
        self->frame().setWindowTitle(toQt(title));
}

void Window::setClass(WindowClass windowClass) const
{
    if (const auto self = node())
        self->windowClass = windowClass;
}

FourCC Window::referenceConstant() const
{
    return unlessInert(node(), &WindowNode::referenceConstant);
}

void Window::setReferenceConstant(FourCC constant) const
{
    if (const auto self = node())
        self->referenceConstant = constant;
}

Rect Window::portBounds() const
{
    return unlessInert(node(), [](WindowNode& self) { return fromQt(self.frame().rect()); });
}

void Window::resizeContent(int width, int height) const
{
    const auto self = node();
    // The same size again announces nothing, so a handler of the resize event may set it without
    // starting an endless round.
    if (!self || self->frame().size() == QSize(width, height))
        return;
    self->resize(width, height);
    self->announce(event::kWindowResizeCompleted);
}

Rect Window::structureBounds() const
{
    return unlessInert(node(), [](WindowNode& self) { return fromQt(self.frame().frameGeometry()); });
}

void Window::setStructureBounds(const Rect& bounds) const
{
    const auto self = node();
    if (!self)
        return;
    // The difference is what the frame adds around the content. If it adds 0 by 22, bounds of 400
    // by 322 leave a content of 400 by 300.
    const QSize content = toQt(bounds).size() - (self->frame().frameSize() - self->frame().size());
    self->frame().move(bounds.left, bounds.top);
    // This announces a resize only when the size differs, so a mere move sends no such event.
    resizeContent(content.width(), content.height());
}

void Window::centerOnScreenOf(const Window& parent) const
{
    const auto self = node();
    if (!self)
        return;
    const auto other = parent.node();
    // A window given as its own parent must not become its own owner. With an inert parent the
    // owner becomes inert too, which ends any former tie.
    if (other != self)
        self->owner = parent;
    const QRect screen =
        (other ? other->frame().screen() : QGuiApplication::primaryScreen())->availableGeometry();
    // Half of the space left over goes on each side: a window 400 wide in an area of 1440 gets
    // 520. One larger than the screen would get a negative margin, which is raised to 0 so that
    // its top left corner stays in view.
    const QSize margins = ((screen.size() - self->frame().frameSize()) / 2).expandedTo({0, 0});
    self->frame().move(screen.left() + margins.width(), screen.top() + margins.height());
}

bool Window::isVisible() const
{
    return unlessInert(node(), &WindowNode::isVisible);
}

void Window::show() const
{
    unlessInert(node(), &WindowNode::show);
}

void Window::hide() const
{
    unlessInert(node(), &WindowNode::hide);
}

void Window::select() const
{
    // This also turns away an inert reference, so node() can be dereferenced below.
    if (!isVisible())
        return;
    Desktop::instance().raise(*node());
    Desktop::instance().activateFront();
}

void Window::flush() const
{
    const auto self = node();
    const QDeadlineTimer deadline(kExposureTimeout);
    while (self && self->isVisible()) {
        // Read before the events are processed: once the window is found exposed, one more round
        // still runs, in which its drawing is done. User input stays queued meanwhile, and the
        // deadline ends the wait for a window that is never exposed.
        const bool wasExposed = self->frame().windowHandle()->isExposed();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (wasExposed || deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

void Window::runModal() const
{
    // The node is held for the whole loop, in which a handler may dispose the window. The hold
    // ends with this statement, before the sweep.
    if (const auto self = node())
        Desktop::instance().runModal(*self);
    Desktop::instance().sweep();
}

void Window::quitModal() const
{
    if (const auto self = node())
        Desktop::instance().endModal(*self);
}

InstalledHandler Window::installHandler(std::vector<EventType> types, EventHandler handler) const
{
    return unlessInert(node(), &WindowNode::installHandler, std::move(types), std::move(handler));
}

Status Window::send(Event& event) const
{
    const auto self = node();
    return self ? self->send(event) : kEventNotHandled;
}

std::vector<Window> visibleWindows()
{
    // The caller gets a list of its own, which stays usable when windows close while it is gone
    // through.
    std::vector<Window> windows;
    for (WindowNode* window : Desktop::instance().visibleWindows())
        windows.push_back(window->reference());
    return windows;
}

Window frontWindow()
{
    const std::vector<WindowNode*>& windows = Desktop::instance().visibleWindows();
    return windows.empty() ? Window() : windows.front()->reference();
}

} // namespace platform
