#pragma once

#include "sample/artwork/Sketch.h"

namespace artwork {

struct Inks {
    QColor sky;
    QColor hill;
    QColor sun;
};

inline constexpr Inks kColourInks{kSky, kGreen, kAmber};
inline constexpr Inks kMonoInks{kMist, kSlate, kPaper};

void drawLandscape(Sketch&, const QRectF&, const Inks&);
/// Lines of text, `pitch` pixels apart.
void drawText(Sketch&, const QRectF&, int pitch, QColor = kGrey);
/// A printed page of any size: a picture above some text, so that one can tell which way is up.
void drawPage(Sketch&, const QRectF&, const Inks&);

} // namespace artwork
