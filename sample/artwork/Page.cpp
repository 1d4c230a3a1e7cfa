#include "sample/artwork/Page.h"

#include <cmath>

namespace artwork {

void drawLandscape(Sketch& sketch, const QRectF& rect, const Inks& inks)
{
    const auto at = [&](double x, double y) {
        return rect.topLeft() + QPointF(x * rect.width(), y * rect.height());
    };
    sketch.box(rect, inks.sky);
    sketch.disc(at(0.76, 0.3), std::min(rect.width(), rect.height()) * 0.16, inks.sun);
    sketch.shape({at(0, 1), at(0, 0.8), at(0.32, 0.3), at(0.6, 0.78), at(0.75, 0.62), at(1, 0.9), at(1, 1)},
                 inks.hill);
}

void drawText(Sketch& sketch, const QRectF& rect, int pitch, QColor colour)
{
    const int weight = pitch > 4 ? 2 : 1;
    // The last line needs room for its weight but not for a whole pitch: a height of 16 at pitch 3
    // gives 15 / 3 + 1 = 6 lines.
    const int lines = (static_cast<int>(rect.height()) - weight) / pitch + 1;
    for (int line = 0; line < lines; ++line) {
        const bool endsParagraph = line % 4 == 3 || line == lines - 1;
        const double width = std::round(rect.width() * (endsParagraph ? 0.6 : 1));
        sketch.box({rect.left(), rect.top() + line * pitch, width, static_cast<double>(weight)}, colour);
    }
}

void drawPage(Sketch& sketch, const QRectF& rect, const Inks& inks)
{
    // A page of 18 by 22 gets pitch 2 and a picture 10 high; one of 100 by 136 is held at pitch 6.
    const int pitch = std::clamp(static_cast<int>(std::min(rect.width(), rect.height())) / 8, 2, 6);
    const double pictureHeight = std::round(rect.height() * 0.45);
    drawLandscape(sketch, {rect.topLeft(), QSizeF(rect.width(), pictureHeight)}, inks);
    drawText(sketch, rect.adjusted(0, pictureHeight + pitch - 1, 0, 0), pitch);
}

} // namespace artwork
