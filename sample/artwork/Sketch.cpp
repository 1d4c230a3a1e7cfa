/*
 * Wraps a QPainter in a few flat shapes and supplies the grid and transform helpers that the
 * drawings are laid out with. Filled shapes set both brush and pen before painting, so no colour
 * carries over from one call to the next.
 */
#include "sample/artwork/Sketch.h"

#include <cmath>

namespace artwork {

namespace {

QPen pen(QColor colour, double width = 1, Qt::PenStyle style = Qt::SolidLine)
{
    return {colour, width, style, Qt::RoundCap, Qt::RoundJoin};
}

} // namespace

// The painter works on the image until the sketch is destroyed, so the image must outlive it.
Sketch::Sketch(QImage& image)
    : m_painter(&image)
{
    m_painter.setRenderHint(QPainter::Antialiasing);
}

void Sketch::box(const QRectF& rect, QColor fill, QColor outline, double radius)
{
    m_painter.setBrush(fill);
    m_painter.setPen(QPen(outline, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // Half a pixel inwards, the outline of a box starting at 2 is centred on 2.5 and fills the
    // pixel from 2 to 3.
    m_painter.drawRoundedRect(outline == kNone ? rect : inset(rect, 0.5), radius, radius);
}

void Sketch::disc(QPointF centre, double radius, QColor fill, QColor outline, double width)
{
    m_painter.setBrush(fill);
    m_painter.setPen(pen(outline, width));
    m_painter.drawEllipse(centre, radius, radius);
}

void Sketch::shape(Points points, QColor fill, QColor outline)
{
    m_painter.setBrush(fill);
    m_painter.setPen(pen(outline));
    m_painter.drawPolygon(QPolygonF(points));
}

void Sketch::line(Points points, QColor colour, double width, Qt::PenStyle style)
{
    m_painter.setPen(pen(colour, width, style));
    m_painter.drawPolyline(QPolygonF(points));
}

void Sketch::arrow(const QList<QPointF>& points, QColor colour)
{
    m_painter.setPen(pen(colour, 2));
    m_painter.drawPolyline(QPolygonF(points));

    // Needs at least two points, as the last two give the direction.
    const QLineF last(points[points.size() - 2], points.back());
    // QLineF measures angles anticlockwise but rotate turns clockwise on screen, hence the minus.
    transformed(QTransform().translate(last.x2(), last.y2()).rotate(-last.angle()), [&] {
        shape({{3, 0}, {-3, -4}, {-3, 4}}, colour);
    });
}

void Sketch::transformed(const QTransform& transform, const std::function<void()>& draw)
{
    m_painter.save();
    // Combining with the current transform lets calls nest.
    m_painter.setTransform(transform, true);
    draw();
    m_painter.restore();
}

QRectF inset(const QRectF& rect, double margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

std::vector<QRectF> cells(const QRectF& area, QSize grid, double gap)
{
    // Each cell carries one gap, so the area is widened by one before dividing. A width of 100 in
    // three columns with gap 3 has corners at 0, 34, 69 and 103, which gives cells of 31, 32 and
    // 31. Rounding the shared corners keeps the gaps exact.
    const QSizeF pitch((area.width() + gap) / grid.width(), (area.height() + gap) / grid.height());
    const auto corner = [&](int column, int row) {
        return area.topLeft() + QPointF(std::round(column * pitch.width()), std::round(row * pitch.height()));
    };
    std::vector<QRectF> result;
    for (int row = 0; row < grid.height(); ++row) {
        for (int column = 0; column < grid.width(); ++column)
            result.emplace_back(corner(column, row), corner(column + 1, row + 1) - QPointF(gap, gap));
    }
    return result;
}

QTransform upsideDown(const QRectF& rect)
{
    return {-1, 0, 0, -1, rect.left() + rect.right(), rect.top() + rect.bottom()};
}

} // namespace artwork
