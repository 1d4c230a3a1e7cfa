/*
 * Decides from orientation and pages per sheet how the sheet lies, and swaps that result for a
 * combination.
 */
#include "core/preview/SheetDirection.h"

namespace core {

SheetDirection PlainDirection(std::int32_t orientation, std::int32_t pages)
{
    const bool square = pages == 1 || pages == 4 || pages == 9 || pages == 16;
    const bool oblong = pages == 2 || pages == 6;
    if ((!square && !oblong) || (!IsPortrait(orientation) && !IsLandscape(orientation)))
        return SheetDirection::Unknown;
    // One comparison covers both page groups. Landscape with 4 pages is true == true, so
    // Horizontal; portrait with 2 is false == false, also Horizontal; portrait with 4 is Vertical.
    return IsLandscape(orientation) == square ? SheetDirection::Horizontal : SheetDirection::Vertical;
}

bool IsRotateForDirNup(std::int32_t orientation, std::int32_t pagesPerSheet)
{
    // Unknown gives false, just as Vertical does.
    return PlainDirection(orientation, pagesPerSheet) == SheetDirection::Horizontal;
}

SheetDirection CombinationDirection(const PreviewSettings& settings)
{
    switch (PlainDirection(settings.orientation, settings.nupOK ? settings.pagesPerSheet : 1)) {
    case SheetDirection::Horizontal: return SheetDirection::Vertical;
    case SheetDirection::Vertical: return SheetDirection::Horizontal;
    case SheetDirection::Unknown: break;
    }
    return SheetDirection::Unknown;
}

} // namespace core
