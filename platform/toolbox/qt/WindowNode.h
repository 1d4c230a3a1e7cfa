#pragma once

#include "platform/toolbox/Window.h"
#include "platform/toolbox/qt/ControlNode.h"

namespace platform {

/// What a Window refers to: its controls, its keyboard focus, and the top-level widget that shows it.
/// The desktop owns it.
class WindowNode final : public EventTarget, public std::enable_shared_from_this<WindowNode> {
public:
    WindowNode();

    FourCC referenceConstant = 0;
    WindowClass windowClass = WindowClass::Document;
    /// The window that this one stays above.
    Window owner;
    Control defaultButton;
    Control cancelButton;

    Window reference() { return Window(weak_from_this()); }
    QWidget& frame() { return m_frame; }
    ControlNode& root() const { return *m_root; }

    void resize(int width, int height);
    bool isVisible() const { return m_visible; }
    bool acceptsInput() const;
    void show();
    void hide();
    void dispose();

    /// Null while the focus rests on a control that is hidden or disabled.
    ControlNode* focus() const;
    void setFocus(ControlNode*, Qt::FocusReason);
    /// In the order of the control tree, so that embedded controls take their place by themselves.
    void advanceFocus(bool backwards);
    /// Gives Qt's focus back to the focused control: Qt takes it from a widget that is hidden or disabled.
    void showFocus();

    /// Sends an event without parameters.
    void announce(EventType);

private:
    ControlNode* lastFocus() const;
    void withdraw();

    // The widgets refer to their nodes, so they go first.
    std::shared_ptr<ControlNode> m_root;
    QWidget m_frame;
    Control m_focus;
    bool m_visible = false;
};

} // namespace platform
