/*
 * Implements two controls that send their hit when the mouse is released. The little arrows paint
 * themselves and step the value while held, with a single-shot timer that each step starts again.
 * The slider leaves dragging and keys to a QSlider and keeps the node's value and the widget's in
 * step in both directions.
 */
#include "platform/toolbox/controls/Steppers.h"

#include <QMouseEvent>
#include <QStyleOption>

namespace platform {
namespace {

// A press steps at once, again after 400 ms, and then with 80 ms between steps.
constexpr std::chrono::milliseconds kFirstRepeat{400};
constexpr std::chrono::milliseconds kNextRepeat{80};

} // namespace

LittleArrowsNode::LittleArrowsNode(QWidget* parent)
    : PaintedNode(ControlKind::LittleArrows, parent)
{
    setRange(0, kDefaultMaximum);
    // The next wait begins after the step is done, so a slow action cannot make steps pile up.
    m_repeat.setSingleShot(true);
    m_repeat.callOnTimeout([this] { stepWhileHeld(kNextRepeat); });
}

QRect LittleArrowsNode::rectOf(ControlPart part) const
{
    // The lower arrow takes the odd pixel: a height of 25 splits into 12 and 13.
    const int half = bounds().height() / 2;
    return part == kUpArrowPart ? QRect(0, 0, bounds().width(), half)
                                : QRect(0, half, bounds().width(), bounds().height() - half);
}

std::optional<QPoint> LittleArrowsNode::locate(ControlPart part) const
{
    if (part != kUpArrowPart && part != kDownArrowPart)
        return PaintedNode::locate(part);
    return rectOf(part).center();
}

void LittleArrowsNode::step(ControlPart part)
{
    // An action takes over the step, and the value is then left for it to change.
    if (act(part))
        return;
    if (part == kUpArrowPart ? value() < maximum() : value() > minimum())
        setValue(value() + (part == kUpArrowPart ? 1 : -1));
}

void LittleArrowsNode::stepWhileHeld(std::chrono::milliseconds nextIn)
{
    // The action may drop the last other reference to this node, whose members are read
    // afterwards.
    const auto alive = shared_from_this();
    if (m_held != 0 && isReachable())
        step(m_held);
    // The action may have shown an alert, during which the arrow was let go.
    if (m_held != 0 && isReachable())
        m_repeat.start(nextIn);
}

bool LittleArrowsNode::mousePressed(QPoint position)
{
    if (click(clickCount())) {
        m_held = rectOf(kUpArrowPart).contains(position) ? kUpArrowPart : kDownArrowPart;
        widget().update();
        stepWhileHeld(kFirstRepeat);
    }
    return true;
}

bool LittleArrowsNode::mouseReleased(QMouseEvent&)
{
    m_repeat.stop();
    widget().update();
    // The part is cleared before the hit goes out, and a release whose press was not accepted
    // finds 0 and sends none.
    if (const ControlPart part = std::exchange(m_held, 0); part != 0 && isReachable())
        hit(clickCount(), part);
    return true;
}

void LittleArrowsNode::keyPressed(const KeyStroke& stroke)
{
    if (stroke.character != key::kUp && stroke.character != key::kDown)
        return;
    const ControlPart part = stroke.character == key::kUp ? kUpArrowPart : kDownArrowPart;
    step(part);
    hit(0, part);
}

void LittleArrowsNode::paint(QPainter& painter)
{
    for (const ControlPart part : {kUpArrowPart, kDownArrowPart}) {
        QStyleOptionButton option;
        option.initFrom(&widget());
        option.rect = rectOf(part);
        option.state |= part == m_held ? QStyle::State_Sunken : QStyle::State_Raised;
        const auto arrow = part == kUpArrowPart ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown;
        widget().style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, &widget());
        widget().style()->drawPrimitive(arrow, &option, &painter, &widget());
    }
}

SliderNode::SliderNode(QWidget* parent)
    : ControlNode(ControlKind::Slider, new QSlider(Qt::Horizontal, parent))
{
    setRange(0, kDefaultMaximum);
    QObject::connect(&slider(), &QSlider::valueChanged, [this](int value) { setValue(value); });
}

bool SliderNode::mousePressed(QPoint)
{
    m_held = click(clickCount());
    // An accepted press must reach the QSlider, which starts the drag; a refused one is kept from
    // it.
    return !m_held;
}

bool SliderNode::mouseReleased(QMouseEvent& release)
{
    // The slider finishes its drag first, so that the hit finds the final value.
    forward(release);
    if (std::exchange(m_held, false) && isReachable())
        hit(clickCount());
    return true;
}

void SliderNode::keyPressed(const KeyStroke& stroke)
{
    const std::int32_t before = value();
    forward(stroke.event);
    // The slider's signal has already updated the value by now, so a key that moved nothing, such
    // as an arrow at the end of the range, sends no hit.
    if (value() != before || stroke.character == key::kSpace)
        hit();
}

void SliderNode::valueChanged()
{
    // Without the blocker, the slider's signal would call setValue in the middle of this update.
    const QSignalBlocker blocker(slider());
    slider().setRange(minimum(), maximum());
    slider().setValue(value());
}

void SliderNode::sizeChanged()
{
    slider().setOrientation(bounds().width() >= bounds().height() ? Qt::Horizontal : Qt::Vertical);
}

} // namespace platform
