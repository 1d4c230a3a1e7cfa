#pragma once

namespace platform {

/// In pixels, y growing downwards. A control's bounds are in its window's coordinates.
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    Rect offsetBy(int dx, int dy) const { return {top + dy, left + dx, bottom + dy, right + dx}; }
    Rect resizedTo(int width, int height) const { return {top, left, top + height, left + width}; }
    bool operator==(const Rect&) const = default;
};

} // namespace platform
