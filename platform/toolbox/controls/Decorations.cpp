/*
 * Shows group boxes, separators, pictures, icons and progress bars. All but the progress bar,
 * which relies on Qt's own widget, draw themselves in paint, and a picture passes that on to event
 * handlers. The settings of icons and progress bars come in as tagged data: setData stores those
 * it knows and refreshes the widget, and other tags go to the base class.
 */
#include "platform/toolbox/controls/Decorations.h"

#include "platform/toolbox/qt/Pictures.h"
#include "platform/toolbox/qt/Theme.h"
#include "platform/toolbox/qt/WindowNode.h"

#include <QProgressBar>

namespace platform {
namespace {

constexpr int kGroupTitleHeight = 20;
constexpr int kGroupTitleMargin = 8;
constexpr double kGroupRadius = 4;

/// By resource id.
constexpr FourCC kResourceIcons[] = {kStopIcon, kNoteIcon, kCautionIcon};

} // namespace

GroupBoxNode::GroupBoxNode(QWidget* parent)
    : PaintedNode(ControlKind::GroupBox, parent)
{
}

bool GroupBoxNode::isClipped() const
{
    // The margin is taken off on both sides: a box 200 wide has room for a title of 184.
    return !title().empty() && textWidth(title()) > bounds().width() - 2 * kGroupTitleMargin;
}

void GroupBoxNode::paint(QPainter& painter)
{
    // Kept for the title, since the outline needs a pen of another colour.
    const QPen textPen = painter.pen();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(theme::kLine));
    painter.setBrush(QColor(theme::kGroupFill));
    // The inset of half a pixel puts the line on the middle of the pixels, so it comes out sharp
    // and is not cut off at the widget's edge.
    painter.drawRoundedRect(QRectF(widget().rect()).adjusted(0.5, 0.5, -0.5, -0.5), kGroupRadius,
                            kGroupRadius);

    painter.setPen(textPen);
    const QRect titleRect(kGroupTitleMargin, 2, bounds().width() - 2 * kGroupTitleMargin,
                          kGroupTitleHeight - 2);
    painter.drawText(titleRect, Qt::AlignVCenter | Qt::TextSingleLine, toQt(title()));
}

SeparatorNode::SeparatorNode(QWidget* parent)
    : PaintedNode(ControlKind::Separator, parent)
{
}

void SeparatorNode::paint(QPainter& painter)
{
    const QRect area = widget().rect();
    // The longer side gives the direction: an area of 100 by 12 gets a horizontal line at y 5. A
    // square gets a horizontal one too.
    const QRect line = area.width() >= area.height() ? QRect(0, area.center().y(), area.width(), 1)
                                                     : QRect(area.center().x(), 0, 1, area.height());
    painter.fillRect(line, QColor(theme::kLine));
}

PictureNode::PictureNode(QWidget* parent)
    : PaintedNode(ControlKind::Picture, parent)
{
}

void PictureNode::paint(QPainter& painter)
{
    // The left edge is negated and the top is measured from the frame's lower edge: left 20 and
    // top 40 in a frame 300 high give -20 and 260.
    PainterCanvas canvas(painter, {-bounds().left, window()->frame().height() - bounds().top});
    Event draw = makeEvent(event::kControlDraw);
    // The event carries a pointer to a local canvas, so a handler must not keep it beyond the
    // call.
    send(draw.set(parameter::kCanvas, &canvas));
}

IconNode::IconNode(ControlKind kind, QWidget* parent)
    : PaintedNode(kind, parent)
{
}

Result<std::any> IconNode::data(FourCC code)
{
    switch (code) {
    case tag::kIcon.code: return answerFor(tag::kIcon, m_icon);
    case tag::kIconResourceID.code: return answerFor(tag::kIconResourceID, m_resourceID);
    default: return PaintedNode::data(code);
    }
}

Status IconNode::setData(FourCC code, const std::any& value)
{
    switch (code) {
    case tag::kIcon.code:
        m_icon = valueFor(tag::kIcon, value);
        widget().update();
        return kNoError;
    case tag::kIconResourceID.code: return showResource(valueFor(tag::kIconResourceID, value));
    default: return PaintedNode::setData(code, value);
    }
}

Status IconNode::showResource(std::int16_t resourceID)
{
    m_resourceID = resourceID;
    // Cleared first, so that an id outside the table shows nothing instead of the former icon. The
    // id itself is kept, and data gives it back.
    m_icon.reset();
    // Ids 0, 1 and 2 pick the stop, note and caution icons, so the order of the table matters; -1
    // or 3 picks none.
    if (resourceID >= 0 && resourceID < std::ssize(kResourceIcons))
        m_icon = *findIcon(kSystemIconCreator, kResourceIcons[resourceID]);
    widget().update();
    return kNoError;
}

void IconNode::paint(QPainter& painter)
{
    if (m_icon)
        drawIcon(painter, widget().rect(), *m_icon, widget().isEnabled());
}

ProgressBarNode::ProgressBarNode(QWidget* parent)
    : ControlNode(ControlKind::ProgressBar, new QProgressBar(parent))
{
    static_cast<QProgressBar&>(widget()).setTextVisible(false);
    setRange(0, kDefaultMaximum);
}

Result<std::any> ProgressBarNode::data(FourCC code)
{
    if (code != tag::kIndeterminate.code)
        return ControlNode::data(code);
    return answerFor(tag::kIndeterminate, m_indeterminate);
}

Status ProgressBarNode::setData(FourCC code, const std::any& value)
{
    if (code != tag::kIndeterminate.code)
        return ControlNode::setData(code, value);
    m_indeterminate = valueFor(tag::kIndeterminate, value);
    // The value is the same as before, but the widget's range depends on the flag and has to be
    // set anew.
    valueChanged();
    return kNoError;
}

void ProgressBarNode::valueChanged()
{
    auto& bar = static_cast<QProgressBar&>(widget());
    // QProgressBar shows a busy bar when both limits are 0. The node keeps its own range, which
    // comes back when the flag is cleared. The range goes before the value, because QProgressBar
    // ignores a value outside it.
    bar.setRange(m_indeterminate ? 0 : minimum(), m_indeterminate ? 0 : maximum());
    bar.setValue(value());
}

} // namespace platform
