#pragma once

#include "platform/toolbox/Graphics.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace platform {

struct Image::Pixels {
    QImage image;
};

struct Icon::Family {
    std::vector<QImage> images; ///< at least one, the smallest first
    std::optional<Url> source;
};

class PainterCanvas final : public Canvas {
public:
    /// `origin` is where the drawing coordinates' origin lies in the painter's.
    PainterCanvas(QPainter&, QPoint origin);

    void fill(const DrawRect&, const Color&) override;
    void draw(const DrawRect&, const Image&) override;

private:
    QRectF map(const DrawRect&) const;

    QPainter& m_painter;
    QPoint m_origin;
};

/// Draws the family's best picture for the rectangle, in its middle; faded when it is not enabled.
void drawIcon(QPainter&, const QRect&, const Icon&, bool enabled);

/// The pictures of 'stop', 'note' or 'caut'; none for another type.
std::vector<QImage> drawSystemIcon(FourCC type);

inline constexpr FourCC kStopIcon = "stop"_cc;
inline constexpr FourCC kNoteIcon = "note"_cc;
inline constexpr FourCC kCautionIcon = "caut"_cc;

} // namespace platform
