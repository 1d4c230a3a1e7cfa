#pragma once

#include "core/preview/PreviewSettings.h"

namespace core {

/// How the sheet lies in the picture. Unknown for an orientation or a page count that has no rule.
enum class SheetDirection { Unknown, Horizontal, Vertical };

/// Without a combination. Two or six pages turn the sheet.
SheetDirection PlainDirection(std::int32_t orientation, std::int32_t pages);
/// Whether that direction is horizontal.
bool IsRotateForDirNup(std::int32_t orientation, std::int32_t pagesPerSheet);
/// A combination puts two such sheets side by side, which turns the whole once more.
SheetDirection CombinationDirection(const PreviewSettings&);

} // namespace core
