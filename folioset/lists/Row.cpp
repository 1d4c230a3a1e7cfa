/*
 * Looks up rows by browser item, and derives a row's start page from its text and a body row's
 * label from its start page.
 */
#include "folioset/lists/Row.h"

#include "core/plugin/Module.h"
#include "core/text/PageNumList.h"

namespace folioset {

const FoliosetRow& RowOfItem(const RowBuffer& rows, platform::ItemID item)
{
    // Static, so that the returned reference stays valid. Items count from 1: item 1 is rows[0],
    // and item 0 gets the free row.
    static const FoliosetRow freeRow{.used = false};
    return item >= 1 && item <= rows.size() ? rows[item - 1] : freeRow;
}

std::int16_t MyBrowserGetStartPage(OptionalText pageText)
{
    const TextInfo rule{.type = TextType::PageNum};
    const auto pages = PageNumListCreate(pageText, &rule).list;
    return pages ? static_cast<std::int16_t>(pages->front().first) : kNoStartPage;
}

String BodyRowLabel(std::int16_t startPage)
{
    return Localized(startPage == kBodyStartPage ? u"ListEdit1M_Body1" : u"ListEdit1M_BodyEnd",
                     StringTable::Localizable);
}

} // namespace folioset
