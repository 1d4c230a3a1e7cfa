#pragma once

#include <QPainter>

namespace artwork {

// The palette of all the artwork.
inline constexpr QColor kNone{0, 0, 0, 0};
inline constexpr QColor kPaper{255, 255, 255};
inline constexpr QColor kDesk{226, 231, 238};
inline constexpr QColor kMist{200, 208, 219};
inline constexpr QColor kGrey{150, 160, 175};
inline constexpr QColor kSlate{96, 108, 126};
inline constexpr QColor kInk{44, 54, 72};
inline constexpr QColor kBlue{38, 112, 214};
inline constexpr QColor kSky{178, 214, 250};
inline constexpr QColor kGreen{52, 160, 104};
inline constexpr QColor kAmber{246, 176, 40};
inline constexpr QColor kRed{216, 62, 56};

using Points = std::initializer_list<QPointF>;

/// Flat shapes on a picture, in pixels from its top left.
class Sketch {
public:
    explicit Sketch(QImage&);

    /// The outline lies inside the rectangle, so whole coordinates give sharp edges.
    void box(const QRectF&, QColor fill, QColor outline = kNone, double radius = 0);
    void disc(QPointF centre, double radius, QColor fill, QColor outline = kNone, double width = 1);
    void shape(Points, QColor fill, QColor outline = kNone);
    void line(Points, QColor, double width = 1, Qt::PenStyle = Qt::SolidLine);
    /// A line through the points with a head at the last.
    void arrow(const QList<QPointF>&, QColor);

    /// Runs `draw` with its coordinates transformed.
    void transformed(const QTransform&, const std::function<void()>& draw);

private:
    QPainter m_painter;
};

QRectF inset(const QRectF&, double margin);
/// The cells of a grid over `area`, row by row, on whole pixels.
std::vector<QRectF> cells(const QRectF& area, QSize grid, double gap);
/// Half a turn about the rectangle's centre.
QTransform upsideDown(const QRectF&);

} // namespace artwork
