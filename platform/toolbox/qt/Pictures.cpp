/*
 * Paints the toolbox's images and icons with a QPainter, and makes the system icons from a table
 * of shapes. The canvas and drawIcon share one scaling step, which resamples a picture beforehand
 * when it has to shrink. System icons come in rising sizes, the order on which drawIcon's search
 * relies.
 */
#include "platform/toolbox/qt/Pictures.h"

#include "platform/toolbox/qt/Conversions.h"

#include <algorithm>

namespace platform {
namespace {

constexpr double kFadedOpacity = 0.4;

/// System icons are drawn on a grid of this many units.
constexpr double kGrid = 32;

struct SystemIcon {
    FourCC type;
    QRgb fill;
    QRgb mark;
    bool isTriangle;
    // In grid units, like the dot. A dot below the stroke makes an exclamation mark, one above it
    // an "i".
    QLineF stroke;
    QPointF dot;
};

constexpr SystemIcon kSystemIcons[] = {
    {kStopIcon, 0xd63a35, 0xffffff, false, {16, 8.5, 16, 17.5}, {16, 23.5}},
    {kNoteIcon, 0x2f74d0, 0xffffff, false, {16, 14.5, 16, 23.5}, {16, 8.5}},
    {kCautionIcon, 0xf5b82e, 0x3a2e0b, true, {16, 11.5, 16, 19}, {16, 24.5}},
};

QImage render(const SystemIcon& icon, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before any drawing, so that pen widths grow with the shapes: at size 48 one unit is 1.5
    // pixels.
    painter.scale(size / kGrid, size / kGrid);

    // The outline in the fill's own colour rounds the triangle's corners and adds 2 units on each
    // side, so the circle reaches from 1 to 31 on the grid. QColor ignores the alpha of a QRgb, so
    // the table's colours are opaque.
    painter.setPen(QPen(QColor(icon.fill), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(QColor(icon.fill));
    if (icon.isTriangle)
        painter.drawPolygon(QPolygonF({{16, 4}, {29.5, 27.5}, {2.5, 27.5}}));
    else
        painter.drawEllipse(QRectF(3, 3, 26, 26));

    painter.setPen(QPen(QColor(icon.mark), 3.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(icon.stroke);
    painter.drawPoint(icon.dot);
    return image;
}

/// Better than the painter's own scaling, which skips pixels when it shrinks by much.
void drawSmoothly(QPainter& painter, const QRectF& target, const QImage& image)
{
    // Counted in device pixels: a target of 16 by 16 at a ratio of 2 needs 32 by 32, to which a
    // picture of 48 is reduced.
    const QSize pixels = (target.size() * painter.device()->devicePixelRatioF()).toSize();
    const bool shrinks = pixels.width() < image.width() && pixels.height() < image.height();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, shrinks ? image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                      : image);
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter, QPoint origin)
    : m_painter(painter)
    , m_origin(origin)
{
}

QRectF PainterCanvas::map(const DrawRect& rect) const
{
    // The canvas's y grows upwards and the painter's downwards. With the origin at y 100, a
    // rectangle at y 10 with height 20 has its top at 70.
    return {m_origin.x() + rect.x, m_origin.y() - rect.y - rect.height, rect.width, rect.height};
}

void PainterCanvas::fill(const DrawRect& rect, const Color& color)
{
    m_painter.fillRect(map(rect), toQt(color));
}

void PainterCanvas::draw(const DrawRect& rect, const Image& image)
{
    drawSmoothly(m_painter, map(rect), image.pixels().image);
}

void drawIcon(QPainter& painter, const QRect& rect, const Icon& icon, bool enabled)
{
    const int side = std::min(rect.width(), rect.height());
    const double pixels = side * painter.device()->devicePixelRatioF();
    const std::vector<QImage>& images = icon.family().images;
    // The search leaves out the last picture, so that this is the answer when none is large
    // enough; the family must not be empty. With widths 16, 48 and 96, a need of 32 pixels takes
    // 48, and a need of 128 enlarges 96.
    const auto best = std::find_if(images.begin(), images.end() - 1,
                                   [&](const QImage& image) { return image.width() >= pixels; });

    const QPoint corner = rect.topLeft() + QPoint((rect.width() - side) / 2, (rect.height() - side) / 2);
    painter.save();
    painter.setOpacity(enabled ? 1 : kFadedOpacity);
    drawSmoothly(painter, QRect(corner, QSize(side, side)), *best);
    painter.restore();
}

std::vector<QImage> drawSystemIcon(FourCC type)
{
    for (const SystemIcon& icon : kSystemIcons) {
        if (icon.type == type)
            return {render(icon, 16), render(icon, 48), render(icon, 96)};
    }
    // drawIcon needs at least one picture, so this empty answer must not become an icon's family.
    return {};
}

} // namespace platform
