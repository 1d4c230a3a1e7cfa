/*
 * Decides what a paper rectangle stands for: a listed choice of the PPD's PageSize option, a
 * custom size within the PPD's limits, or neither. SheetOf first turns the rectangle into an
 * upright sheet, so that it compares directly with the PPD's widths and lengths.
 * UpdateSupportPageSizeArgument builds on these tests: SizeClass turns their outcome into a
 * choice, which then goes into the ticket.
 */
#include "core/ppd/Keywords.h"
#include "core/ppd/Paper.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Customization.h"
#include "core/util/Strings.h"

#include <algorithm>
#include <cmath>

namespace core {

namespace {

constexpr StringView kOtherSize = u"OtherPSize";

struct WidePaperEntry {
    StringView name;
};

constexpr int iNumOfWidePaperEntry = 10;
constexpr WidePaperEntry Qib4WidePapers[iNumOfWidePaperEntry] = {
    {u"A3Wide"},    {u"A4Wide"},    {u"A5Wide"},     {u"B4Wide"},      {u"B5Wide"},
    {u"12x18Wide"}, {u"11x17Wide"}, {u"8.5x11Wide"}, {u"5.5x8.5Wide"}, {u""},
};

/// A sheet held upright, in the single precision of a PPD's sizes.
struct Sheet {
    float width;
    float height;
};

// The sign of each difference is dropped, so it does not matter which way the coordinates run. A
// landscape rectangle 842 across and 595 down becomes a sheet of width 595 and height 842.
Sheet SheetOf(const PaperRect& rect, std::int32_t orientation)
{
    const auto across = static_cast<float>(std::abs(rect.right - rect.left));
    const auto down = static_cast<float>(std::abs(rect.bottom - rect.top));
    return IsLandscape(orientation) ? Sheet{down, across} : Sheet{across, down};
}

// Both ends belong to the range: 100 is within 100 to 200.
bool IsWithin(double length, double minimum, double maximum)
{
    return minimum <= length && length <= maximum;
}

/// The destination paper, turned like the document's.
PaperRect DestinationRect(PrintSession session, std::int32_t orientation)
{
    const PaperRect rect = GetDestinationPaperSize(session).value_or(PaperRect());
    return IsLandscape(orientation) ? PaperRect{rect.left, rect.top, rect.right, rect.bottom} : rect;
}

/// None when the customization names no ranges at all.
std::optional<String> CustomRangeName(PrintSession session, Sheet sheet)
{
    const CustomPaperList ranges = CreateCustomPaperListArgument(session).value_or(CustomPaperList());
    if (ranges.empty())
        return std::nullopt;
    // The ranges are tried in their order, so where two overlap the earlier one gives the name. A
    // range that fits but has no name ends the search with kOtherSize.
    for (const CustomPaperEntry& range : ranges) {
        if (IsWithin(sheet.width, range.MinWidth, range.MaxWidth)
            && IsWithin(sheet.height, range.MinHeight, range.MaxHeight))
            return range.name.value_or(String(kOtherSize));
    }
    return String(kOtherSize);
}

std::optional<String> SizeClass(PrintSession session, const PPDUIOption& pageSize, const PaperRect& document)
{
    const std::int32_t orientation = GetDocumentOrientation(session).value_or(0);
    const bool isScaled = IsDocumentUseFitToPage(session);
    // A job fitted to the page is judged by its destination paper, not by the document's.
    const PaperRect rect = isScaled ? DestinationRect(session, orientation) : document;
    // The listed sizes are tested first, so a size that is also within the custom limits still
    // gets kOff.
    if (PPDPaperSizeFindAdjustedPMRect(pageSize, rect, orientation))
        return String(choice::kOff);
    if (IsCustomPaperSizeWithinRange(session, rect, orientation))
        return CustomRangeName(session, SheetOf(rect, orientation));
    return String(isScaled ? kOtherSize : choice::kOff);
}

} // namespace

std::unique_ptr<PPDUIOption> CreatePageSizeOption(PrintSession session)
{
    return CreatePPDUIOptionWithCFKey(GetPPDReference(session), keyword::kPageSize);
}

std::optional<String> PPDPaperSizeFindAdjustedPMRect(const PPDUIOption& pageSize, const PaperRect& rect,
                                                     std::int32_t orientation)
{
    if (!CFStringEqualTo(pageSize.key, keyword::kPageSize))
        return std::nullopt;
    const Sheet sheet = SheetOf(rect, orientation);
    for (const PPDUIOptionItem& item : pageSize.items) {
        // Both sides are narrowed to float because the comparison is exact: a size such as 595.28
        // held in double precision would otherwise differ from its single-precision copy. There is
        // no tolerance, so 595 does not match 595.28. Items without a paper are passed over.
        if (item.paper && static_cast<float>(item.paper->width) == sheet.width
            && static_cast<float>(item.paper->length) == sheet.height)
            return item.key;
    }
    return std::nullopt;
}

bool IsCustomPaperSizeWithinRange(PrintSession session, const PaperRect& rect, std::int32_t orientation)
{
    const PPDReference ppd = GetPPDReference(session);
    const Sheet sheet = SheetOf(rect, orientation);
    // Element 0 limits the width and element 1 the height. The test for a PPD has to stay first,
    // since the others read through the pointer.
    return ppd && IsWithin(sheet.width, ppd->custom_min[0], ppd->custom_max[0])
           && IsWithin(sheet.height, ppd->custom_min[1], ppd->custom_max[1]);
}

// Custom means that the keyword is not a listed choice, or is the custom choice itself, and that
// the size does not give the paper away as a listed one. The size test is left out when
// matchBySize is false or there is no rectangle.
bool IsCustomPaper(PrintSession session, OptionalText keyword, std::optional<PaperRect> rect,
                   std::int32_t orientation, bool matchBySize)
{
    const std::unique_ptr<PPDUIOption> pageSize = CreatePageSizeOption(session);
    if (!pageSize)
        return false;
    // The choice that libcups adds for custom sizes is none of the PPD's papers.
    if (PPDUIOptionKeyToIndex(pageSize.get(), keyword) >= 0
        && !CFStringEqualTo(keyword, platform::fromUtf8(platform::kCustomChoice)))
        return false;
    return !(matchBySize && rect && PPDPaperSizeFindAdjustedPMRect(*pageSize, *rect, orientation));
}

bool IsWidePaper(PrintSession session, StringView keyword)
{
    const auto isNamed = [&](const WidePaperEntry& entry) {
        return !entry.name.empty() && CFStringEqualTo(entry.name, keyword);
    };
    // The temporary option lives until the whole expression is evaluated, so the search can use
    // its pointer. Without a PageSize option the search gets null and gives -1, which makes the
    // answer false.
    return std::ranges::any_of(Qib4WidePapers, isNamed)
           && PPDUIOptionKeyToIndex(CreatePageSizeOption(session).get(), keyword) >= 0;
}

Status UpdateSupportPageSizeArgument(PrintSession session)
{
    const std::unique_ptr<PPDUIOption> pageSize = CreatePageSizeOption(session);
    if (!pageSize || !CreatePPDUIOptionWithCFKey(GetPPDReference(session), keyword::kSupportPageSize))
        return kFailed;

    const Result<PaperRect> document = GetDocumentPaperRect(session);
    // Nothing is written when SizeClass gives none. A rectangle that could not be read is replaced
    // by a default one, and the status returned below is that of the reading, not of the write.
    if (const std::optional<String> sizeClass = SizeClass(session, *pageSize, document.value_or(PaperRect())))
        PDECustomSetJobTicketPPDDict(session, keyword::kSupportPageSize, *sizeClass);
    return document.status();
}

} // namespace core
