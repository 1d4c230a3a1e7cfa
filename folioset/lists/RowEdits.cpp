/*
 * Builds and edits a list's rows in memory, where two body rows enclose the exception rows. A
 * setting is a pair of optionals, the choice and its display text. MakeBodyRows supplies the
 * enclosing rows without labels or ticket choices, RefreshBodyRows fills those in, and
 * AddExceptionRow inserts between them. The functions that take the plug-in context work on its
 * current list, so that must be chosen first.
 */
#include "folioset/lists/RowEdits.h"

#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Strings.h"

#include <algorithm>

namespace folioset {

namespace {

using Row = FoliosetRow;

constexpr RowSetting kRowSettings[] = {
    {key::kPrintType, &Row::printType, &Row::printTypeText},
    {key::kInputSlot, &Row::inputSlot, &Row::inputSlotText},
    {key::kStapleSet, &Row::staple, &Row::stapleText},
    {key::kFinishStapling, &Row::finishStapling, &Row::finishStaplingText},
    {key::kPunchSet, &Row::punch, &Row::punchText},
    {key::kTextOnTab, &Row::textOnTab, &Row::textOnTabText},
    {key::kIndexPrint, &Row::indexPrint, &Row::indexPrintText},
    {key::kTabPosition, &Row::tabPosition, &Row::tabPositionText},
};

Row MakeBodyRow(std::int16_t startPage)
{
    Row row{.startPage = startPage};
    // The ticket does not supply these three, so they start present but blank, whereas tabPosition
    // stays without a value.
    row.finishStapling = row.finishStaplingText = String();
    row.textOnTab = row.textOnTabText = String();
    row.indexPrint = row.indexPrintText = String();
    return row;
}

} // namespace

const RowSetting* FindRowSetting(StringView key)
{
    const auto* found = std::ranges::find(kRowSettings, key, &RowSetting::key);
    return found != std::end(kRowSettings) ? found : nullptr;
}

void SetJobTicketToBodyItemArgument(FoliosetRow& row, PrintSession session)
{
    const auto take = [&](StringView option, std::optional<String>& value, std::optional<String>& text) {
        const auto chosen = PDECustomGetJobTicketPPDDict(session, option);
        if (!chosen)
            return false;
        value = chosen;
        if (auto alias = PDECustomGetPPDAliasItem(option, chosen, GetPPDReference(session)))
            text = std::move(alias);
        return true;
    };
    const auto isOn = [&](StringView option) {
        return CFStringEqualTo(PDECustomGetJobTicketPPDDict(session, option), choice::kTrue);
    };

    take(keyword::kDuplex, row.printType, row.printTypeText);
    take(keyword::kInputSlot, row.inputSlot, row.inputSlotText);
    // With the punch set at kTrue the row takes the punch option's choice; with another value it
    // takes the set's own.
    take(isOn(keyword::kPunchSet) ? keyword::kPunchOption : keyword::kPunchSet, row.punch, row.punchText);
    // When stapling is not on, the row shows the text of the staple set's choice, but its value
    // becomes kNone. If the ticket has no staple set, both stay as they were.
    if (isOn(keyword::kStapleSet))
        take(keyword::kStapleOption, row.staple, row.stapleText);
    else if (take(keyword::kStapleSet, row.staple, row.stapleText))
        row.staple = choice::kNone;
}

bool HasBodyRows(const RowBuffer& rows)
{
    // The size is tested first: front() and back() need a row, and a lone body row would otherwise
    // pass as both ends.
    return rows.size() >= kBodyRowCount && rows.front().isBody() && rows.back().isBody();
}

RowBuffer MakeBodyRows()
{
    return {MakeBodyRow(kBodyStartPage), MakeBodyRow(kBodyEndPage)};
}

void RefreshBodyRows(RowBuffer& rows, PrintSession session)
{
    for (Row& row : rows) {
        if (row.isBody()) {
            row.pageText = BodyRowLabel(row.startPage);
            SetJobTicketToBodyItemArgument(row, session);
        }
    }
}

bool IsFull(const RowBuffer& rows, int listMax)
{
    // listMax counts exception rows alone: with a listMax of 5, a list is full from 7 rows on.
    return rows.size() >= listMax + kBodyRowCount;
}

FoliosetRow& AddExceptionRow(RowBuffer& rows)
{
    // There must be a body-end row already, since back() and end() - 1 mean nothing on an empty
    // buffer.
    const Row& bodyEnd = rows.back();
    Row row{.startPage = kNewRowPage, .pageText = String()};
    row.textOnTabText = bodyEnd.textOnTabText;
    row.indexPrintText = bodyEnd.indexPrintText;
    row.tabPositionText = bodyEnd.tabPositionText;
    row.textOnTab = bodyEnd.textOnTab;
    row.indexPrint = bodyEnd.indexPrint;
    row.tabPosition = bodyEnd.tabPosition;
    return *rows.insert(rows.end() - 1, std::move(row));
}

bool CanSwapRows(const RowBuffer& rows, platform::ItemID first, platform::ItemID second)
{
    return RowOfItem(rows, first).isException() && RowOfItem(rows, second).isException();
}

void MyBrowserClearRowsArgument(std::size_t row, FoliosetPluginContext& context)
{
    RowBuffer& rows = context.currentRows();
    // An index past the end is ignored; a body row in range is removed like the others.
    if (row < rows.size())
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(row));
}

void MyBrowserTableClearArgument(FoliosetPluginContext& context)
{
    context.currentRows().clear();
}

std::size_t GetDetailCountArgument(const FoliosetPluginContext& context)
{
    return context.listRows.at(context.currentList).size();
}

} // namespace folioset
