#pragma once

#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/qt/Conversions.h"
#include "platform/toolbox/qt/EventTarget.h"

#include <QWidget>

#include <map>

namespace platform {

class WindowNode;

/// Where the range of sliders, little arrows and progress bars ends at first.
inline constexpr std::int32_t kDefaultMaximum = 100;

/// A key on its way to a control.
struct KeyStroke {
    QKeyEvent& event;
    char16_t character; ///< 0 for a key that has none
};

/// What a Control refers to: the control's state, and the widget that shows it. A node belongs to its
/// parent, and its widget to the parent's widget. The widget of a disposed node may be gone.
class ControlNode : public EventTarget, public std::enable_shared_from_this<ControlNode> {
public:
    using Children = std::vector<std::shared_ptr<ControlNode>>;

    /// What the control's owner has attached to it.
    struct Attachments {
        std::any reference;
        std::map<std::pair<FourCC, FourCC>, std::any> properties;
        Control::Action action;
    };

    ControlNode(ControlKind, QWidget*);

    ControlID id;
    FourCC command = 0;
    String bundleIdentifier;
    Attachments attachments;

    Control control() { return Control(weak_from_this()); }
    ControlKind kind() const { return m_kind; }
    QWidget& widget() const { return *m_widget; }

    WindowNode* window() const { return m_window; }
    ControlNode* parent() const { return m_parent; }
    const Children& children() const { return m_children; }
    bool contains(const ControlNode&) const;
    ControlNode* find(ControlID);
    /// The innermost control that the widget is a piece of.
    ControlNode& ownerOf(const QWidget&);
    void adopt(const std::shared_ptr<ControlNode>& child);
    void moveToWindow(WindowNode&);
    /// With all the children.
    void dispose();

    const String& title() const { return m_title; }
    void setTitle(StringView);
    const Rect& bounds() const { return m_bounds; }
    void setBounds(const Rect&);
    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t);
    std::int32_t minimum() const { return m_minimum; }
    std::int32_t maximum() const { return m_maximum; }
    void setRange(std::int32_t minimum, std::int32_t maximum);

    bool isVisible() const { return m_visible; }
    void setVisible(bool);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool);
    bool isActive() const { return m_active; }
    void setActive(bool);
    bool isVisibleInWindow() const;
    bool isUsable() const;
    /// Whether the user can work the control at this moment.
    bool isReachable() const;

    virtual Result<std::any> data(FourCC tag);
    virtual Status setData(FourCC tag, const std::any&);
    /// Invalid for a control without content of its own.
    virtual QSize bestSize() const { return m_widget->sizeHint(); }
    virtual bool isClipped() const { return false; }
    virtual void highlight(ControlPart) {}
    /// Where to click for the part, in the widget; for part 0, the control as a whole.
    virtual std::optional<QPoint> locate(ControlPart) const;

    enum class Focus { Never, ByTab, ByTabOrClick };
    virtual Focus focusPolicy() const { return Focus::Never; }
    virtual QWidget& focusWidget() const { return *m_widget; }
    virtual void focusArrived(Qt::FocusReason) {}

    // The user's input, with positions in the widget. For the mouse, true keeps it from the widget.
    bool press(QPoint, int clickCount);
    virtual bool mouseReleased(QMouseEvent&) { return false; }
    virtual void keyPressed(const KeyStroke&) {}

    /// Sends the hit, which the control's command follows. A click count of 0 stands for the keyboard.
    void hit(int clickCount = 0, ControlPart = kButtonPart);
    /// An event that names this control.
    Event makeEvent(EventType);

protected:
    EventTarget* nextTarget() const override;
    Status handle(Event&) override;

    /// Sends the click. False when that ends it.
    bool click(int clickCount);
    int clickCount() const { return m_clickCount; }
    /// Calls the action. False when there is none.
    bool act(ControlPart);
    /// Lets the widget handle an event that the toolbox has taken.
    void forward(QEvent& event) const { static_cast<QObject*>(m_widget)->event(&event); }

    const FontStyle& fontStyle() const { return m_fontStyle; }

    virtual bool mousePressed(QPoint) { return !click(m_clickCount); }
    /// Whether 0 is a value, for "nothing chosen", whatever the range.
    virtual bool isChooser() const { return false; }
    virtual void titleChanged() { m_widget->update(); }
    virtual void valueChanged() { m_widget->update(); }
    virtual void sizeChanged() {}
    virtual void childrenChanged() {}
    virtual void fontStyleChanged();
    /// Drops whatever callbacks the control holds.
    virtual void disposed() {}

private:
    void shift(int dx, int dy);
    void placeWidget();
    void showUsability();
    void setHelp(const HelpContent&);

    ControlKind m_kind;
    QWidget* m_widget;
    WindowNode* m_window = nullptr;
    ControlNode* m_parent = nullptr;
    Children m_children;

    String m_title;
    Rect m_bounds;
    std::int32_t m_value = 0;
    std::int32_t m_minimum = 0;
    std::int32_t m_maximum = 1;
    bool m_visible = true;
    bool m_enabled = true;
    bool m_active = true;
    int m_clickCount = 0;
    FontStyle m_fontStyle;
    HelpContent m_help;
};

/// The value that `Control::setData` was given for the tag.
template <typename T>
const T& valueFor(ControlTag<T>, const std::any& value)
{
    return std::any_cast<const T&>(value);
}

/// What `Control::data` expects for the tag.
template <typename T>
std::any answerFor(ControlTag<T>, std::type_identity_t<T> value)
{
    return value;
}

/// The node behind a reference, when it is of that class.
template <typename Node>
std::shared_ptr<Node> nodeOf(const Control& control)
{
    return std::dynamic_pointer_cast<Node>(control.node());
}

} // namespace platform
