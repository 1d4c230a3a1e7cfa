/*
 * Converts text, rectangles and colors between the toolbox's types and Qt's.
 */
#pragma once

#include "platform/foundation/String.h"
#include "platform/toolbox/Geometry.h"
#include "platform/toolbox/Graphics.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace platform {

inline QString toQt(StringView text)
{
    return QStringView(text).toString();
}

inline QRect toQt(const Rect& rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

inline QColor toQt(const Color& color)
{
    // Out of range parts are clamped, so 1.2 becomes 1.0.
    const auto part = [](double value) { return static_cast<float>(qBound(0.0, value, 1.0)); };
    return QColor::fromRgbF(part(color.red), part(color.green), part(color.blue), part(color.alpha));
}

inline String fromQt(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

inline Rect fromQt(const QRect& rect)
{
    // The far edges are sums because QRect::bottom() and right() lie one short of them. A QRect at
    // x 10, y 20, 30 wide and 40 high gives 20, 10, 60, 40.
    return {rect.y(), rect.x(), rect.y() + rect.height(), rect.x() + rect.width()};
}

inline Color toColor(const QColor& color)
{
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

/// For the titles in which Qt would take "&" for a mnemonic and a tab for the start of a shortcut.
inline QString toLiteralTitle(StringView title)
{
    // "Cut & Paste" becomes "Cut && Paste", which Qt shows with a single ampersand.
    return toQt(title).replace(u'&', QStringLiteral("&&")).replace(u'\t', u' ');
}

} // namespace platform
