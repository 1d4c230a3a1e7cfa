/*
 * Turns clicks and keys on buttons into toolbox values and hits. Qt reports a click and operate
 * decides what it means: a button on its own changes its value and is hit, while one in a radio
 * group hands over to the group's pick. The group keeps the number of the chosen button, counted
 * from 1, and passes it down to the buttons in valueChanged. The mark on the Qt widget follows the
 * node's value.
 */
#include "platform/toolbox/controls/Buttons.h"

#include "platform/toolbox/qt/Keys.h"
#include "platform/toolbox/qt/WindowNode.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace platform {
namespace {

/// What a push button needs beside its title.
constexpr int kPushButtonPadding = 10;
/// The middle of a checkbox's or radio button's mark, from the left.
constexpr int kMarkCenter = 7;

/// Leaves the mark to the node: a handler may refuse the click.
template <typename Button>
class Marked final : public Button {
public:
    explicit Marked(QWidget* parent)
        : Button(parent)
    {
        // Qt would otherwise uncheck sibling radio buttons by itself, past the nodes' values.
        this->setAutoExclusive(false);
    }

private:
    // Qt calls this on a click to change the mark. As it does nothing, the mark changes through
    // setChecked in valueChanged.
    void nextCheckState() override {}
};

class RoundButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        painter.setBrush(palette().brush(isDown() ? QPalette::Mid : QPalette::Light));
        // One less than the shorter side leaves room for the outline: a button of 25 by 30 gets a
        // radius of 12.
        const double radius = (std::min(width(), height()) - 1) / 2.0;
        painter.drawEllipse(QRectF(rect()).center(), radius, radius);
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextHideMnemonic, text());
    }
};

QAbstractButton* makeButton(ControlKind kind, QWidget* parent)
{
    switch (kind) {
    case ControlKind::CheckBox: return new Marked<QCheckBox>(parent);
    case ControlKind::RadioButton: return new Marked<QRadioButton>(parent);
    case ControlKind::RoundButton: return new RoundButton(parent);
    default: return new QPushButton(parent);
    }
}

} // namespace

ButtonNode::ButtonNode(ControlKind kind, QWidget* parent)
    : ControlNode(kind, makeButton(kind, parent))
{
    // operate takes a count of 0 for the keyboard, so a click counts at least 1.
    QObject::connect(&button(), &QAbstractButton::clicked, [this] { operate(std::max(1, clickCount())); });
}

void ButtonNode::markAsDefault()
{
    if (auto* push = qobject_cast<QPushButton*>(&button()))
        push->setDefault(true);
}

bool ButtonNode::isClipped() const
{
    if (title().empty())
        return false;
    const QSize text = button().fontMetrics().size(0, toQt(title()));
    // The size hint of a checkable button includes its mark. Elsewhere a title 80 wide needs 90.
    const int width =
        button().isCheckable() ? button().sizeHint().width() : text.width() + kPushButtonPadding;
    return width > bounds().width() || text.height() > bounds().height();
}

void ButtonNode::highlight(ControlPart part)
{
    button().setDown(part != 0);
}

std::optional<QPoint> ButtonNode::locate(ControlPart part) const
{
    if (part != 0 && part != kButtonPart)
        return std::nullopt;
    const QPoint center = button().rect().center();
    // Qt's checkboxes and radio buttons react only over mark and title, so the middle of a wide
    // one could miss.
    return button().isCheckable() ? QPoint(kMarkCenter, center.y()) : center;
}

ControlNode::Focus ButtonNode::focusPolicy() const
{
    // A group is a single stop for Tab and lends the focus to one of its buttons through
    // focusWidget.
    return isInRadioGroup() ? Focus::Never : Focus::ByTab;
}

void ButtonNode::keyPressed(const KeyStroke& stroke)
{
    // Without the test for repeats, holding Space down would hit the button again and again.
    if (stroke.character == key::kSpace && !stroke.event.isAutoRepeat())
        operate(0);
}

bool ButtonNode::isInRadioGroup() const
{
    return parent() && parent()->kind() == ControlKind::RadioGroup;
}

void ButtonNode::operate(int clickCount)
{
    if (!isReachable())
        return;
    if (isInRadioGroup())
        return static_cast<RadioGroupNode*>(parent())->pick(*this, clickCount);
    // A false answer from click ends the matter with the value unchanged. The keyboard, with count
    // 0, skips this step.
    if (clickCount > 0 && !click(clickCount))
        return;
    if (button().isCheckable())
        setValue(kind() == ControlKind::RadioButton || value() == 0 ? 1 : 0);
    hit(clickCount);
}

void ButtonNode::titleChanged()
{
    button().setText(toLiteralTitle(title()));
}

void ButtonNode::valueChanged()
{
    button().setChecked(value() != 0);
}

RadioGroupNode::RadioGroupNode(QWidget* parent)
    : ControlNode(ControlKind::RadioGroup, new QWidget(parent))
{
    setRange(0, 0);
}

void RadioGroupNode::pick(const ControlNode& radio, int clickCount)
{
    if (clickCount > 0 && !click(clickCount))
        return;
    // The button has to be one of the children, as its place gives the value: the second one gives
    // 2.
    const auto found =
        std::ranges::find_if(children(), [&](const auto& child) { return child.get() == &radio; });
    setValue(static_cast<std::int32_t>(found - children().begin()) + 1);
    hit(clickCount);
}

const ControlNode* RadioGroupNode::nextButton(int from, int step) const
{
    const int count = static_cast<int>(children().size());
    for (int distance = 1; distance <= count; ++distance) {
        // The double remainder keeps the index in range when going backwards: among 3 buttons,
        // from 1 with step -1, it is (-1 % 3 + 3) % 3 = 2, the last. The final round comes back to
        // the starting button, so a sole usable one is still found.
        const ControlNode& radio = *children()[((from - 1 + step * distance) % count + count) % count];
        if (radio.isVisible() && radio.isUsable())
            return &radio;
    }
    return nullptr;
}

QWidget& RadioGroupNode::focusWidget() const
{
    // Starting one below the value tries the chosen button first: value 3 starts from 2 and looks
    // at index 2. With value 0 the search begins at the first button.
    const ControlNode* radio = nextButton(std::max(value() - 1, 0), 1);
    return radio ? radio->widget() : widget();
}

void RadioGroupNode::keyPressed(const KeyStroke& stroke)
{
    const ControlNode* radio = nullptr;
    if (stroke.character == key::kSpace)
        radio = nextButton(std::max(value() - 1, 0), 1);
    else if (const int step = arrowStep(stroke.character))
        radio = nextButton(value(), step);
    if (radio)
        pick(*radio, 0);
}

void RadioGroupNode::valueChanged()
{
    std::int32_t number = 0;
    // With value 2, three buttons get 0, 1 and 0.
    for (const auto& radio : children())
        radio->setValue(++number == value() ? 1 : 0);
    // focusWidget depends on the value, so the focus shown has to move along with it.
    if (window())
        window()->showFocus();
}

void RadioGroupNode::childrenChanged()
{
    const auto count = static_cast<std::int32_t>(children().size());
    // Three buttons give the range 1 to 3, none gives 0 to 0.
    setRange(std::min(count, 1), count);
}

} // namespace platform
