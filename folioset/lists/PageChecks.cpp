/*
 * Checks one row's page text in two parses: first alone, which also yields its packaged form, then
 * joined with the pages of the rows that it may not overlap. Finding an overlap is thus left to
 * the page list parser, and the message comes from whichever parse fails.
 */
#include "folioset/lists/PageChecks.h"

#include "core/ppd/Keywords.h"
#include "core/util/Strings.h"

namespace folioset {

namespace {

/// An open sheet is one that may turn out either way.
enum class Sheet { Blank, Printed, Open };

Sheet SheetOf(const FoliosetRow& row, const FoliosetRow& body)
{
    if (CFStringEqualTo(row.printType, kBlank))
        return Sheet::Blank;
    // Same-as-body is looked up once in the body row. If that holds neither single nor double, the
    // sheet stays open.
    const auto& printType = CFStringEqualTo(row.printType, kSameAsBody) ? body.printType : row.printType;
    const bool printed =
        CFStringEqualTo(printType, choice::kSingle) || CFStringEqualTo(printType, choice::kDouble);
    return printed ? Sheet::Printed : Sheet::Open;
}

bool MaySharePages(Sheet first, Sheet second)
{
    // Only blank against printed passes. An open sheet might turn out to be of the other's kind,
    // so it shares with none.
    return first != second && first != Sheet::Open && second != Sheet::Open;
}

} // namespace

PageCheck CheckRowPages(const RowBuffer& rows, platform::ItemID item, const TextInfo* rule)
{
    if (!rule)
        return {};
    const PageNumResult own = PageNumListCreate(RowOfItem(rows, item).pageText, rule);
    const auto packaged = own.list ? PageNumListCreatePackagedString(*own.list) : std::nullopt;
    if (!packaged)
        return {.message = own.message};

    const PageNumResult together = ListEdit1MDlgCheckPageNumber(rows, item, *packaged, *rule);
    return together.list ? PageCheck{.packagedText = packaged} : PageCheck{.message = together.message};
}

PageNumResult ListEdit1MDlgCheckPageNumber(const RowBuffer& rows, platform::ItemID item,
                                           StringView packagedText, const TextInfo& rule)
{
    const FoliosetRow& body = RowOfItem(rows, 1);
    const FoliosetRow& checked = RowOfItem(rows, item);

    String pages;
    for (const FoliosetRow& row : rows) {
        // Comparing addresses works because RowOfItem returns an element of this same buffer.
        if (&row == &checked || row.isBody() || CFStringIsEmpty(row.pageText))
            continue;
        if (!MaySharePages(SheetOf(checked, body), SheetOf(row, body)))
            pages += *row.pageText + u',';
    }
    // With 1-5 on another printed row and 3 on this one, the parser gets 1-5,3.
    return PageNumListCreate(pages.append(packagedText), &rule);
}

} // namespace folioset
