/*
 * Wraps the title to the control's width and derives the best height, the clipping test and the
 * drawing position from the same layout, so that they agree. The layout is made afresh for each
 * use. The text tags read and replace the title itself.
 */
#include "platform/toolbox/controls/StaticTextNode.h"

#include <QTextLayout>

namespace platform {

String fromSystemBytes(std::string_view bytes)
{
    // Bytes that cannot be decoded give an empty string, not an error.
    return decode(bytes, kSystemEncoding).value_or(String());
}

StaticTextNode::StaticTextNode(QWidget* parent)
    : PaintedNode(ControlKind::StaticText, parent)
{
}

Result<std::any> StaticTextNode::data(FourCC code)
{
    switch (code) {
    case tag::kText.code: return answerFor(tag::kText, title());
    case tag::kTextBytes.code: return answerFor(tag::kTextBytes, encodeLossy(title(), kSystemEncoding));
    case tag::kTextHeight.code: return answerFor(tag::kTextHeight, bestSize().height());
    default: return PaintedNode::data(code);
    }
}

Status StaticTextNode::setData(FourCC code, const std::any& value)
{
    switch (code) {
    case tag::kText.code: setTitle(valueFor(tag::kText, value)); return kNoError;
    case tag::kTextBytes.code: setTitle(fromSystemBytes(valueFor(tag::kTextBytes, value))); return kNoError;
    default: return PaintedNode::setData(code, value);
    }
}

int StaticTextNode::layOut(QTextLayout& layout) const
{
    QTextOption option(alignment & Qt::AlignHorizontal_Mask);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setFont(font());
    // QTextLayout handles a single paragraph and breaks at a line separator, not at a newline.
    layout.setText(toQt(title()).replace(u'\n', QChar::LineSeparator));

    // Lines are spaced by the font's own height, so three lines of a 15 pixel font take 45.
    const int lineHeight = QFontMetrics(layout.font()).height();
    int height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(bounds().width());
        line.setPosition(QPointF(0, height));
        height += lineHeight;
    }
    layout.endLayout();
    return height;
}

QSize StaticTextNode::bestSize() const
{
    QTextLayout layout;
    return {bounds().width(), layOut(layout)};
}

bool StaticTextNode::isClipped() const
{
    return !title().empty() && bestSize().height() > bounds().height();
}

void StaticTextNode::paint(QPainter& painter)
{
    QTextLayout layout;
    // Text 30 high in a control of 60 starts at 15 when centred. Text taller than the control
    // starts at 0, so that its first lines show.
    const int spare = std::max(0, bounds().height() - layOut(layout));
    layout.draw(&painter, QPoint(0, alignment.testFlag(Qt::AlignTop) ? 0 : spare / 2));
}

} // namespace platform
