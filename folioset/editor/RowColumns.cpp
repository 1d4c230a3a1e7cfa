/*
 * Supplies the row browser's cell texts, icons, sort order and hidden columns. A table ties the
 * setting columns to the row setting they show and to the option under which a body row's choice
 * is named. The page column is handled apart: it shows the row's page text, with an icon for a
 * conflict, a blank sheet or the printed sides.
 */
#include "folioset/editor/RowColumns.h"

#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Strings.h"
#include "folioset/Customization.h"
#include "folioset/ListIcons.h"
#include "folioset/lists/RowEdits.h"

#include <algorithm>

namespace folioset::editor {

namespace {

constexpr FourCC kPageColumn = "page"_cc;

struct SettingColumn {
    FourCC property;
    StringView key;
    StringView bodyOption; ///< where the body rows' choices are looked up
    bool optional = false; ///< the customization can hide it
};

// A new setting column needs just an entry here, provided its key is one that FindRowSetting
// knows. In the staple column a body row is looked up under the staple option and an exception row
// under the staple set, as the two hold different kinds of choice.
constexpr SettingColumn kSettingColumns[] = {
    {"type"_cc, key::kPrintType, key::kPrintType},
    {"sour"_cc, key::kInputSlot, keyword::kInputSlot},
    {"stpl"_cc, key::kStapleSet, keyword::kStapleOption, true},
    {"fini"_cc, key::kFinishStapling, key::kFinishStapling, true},
    {"hole"_cc, key::kPunchSet, keyword::kPunchSet, true},
};

std::optional<String> CellText(const FoliosetRow& row, const SettingColumn& column, PrintSession session)
{
    const RowSetting& setting = *FindRowSetting(column.key);
    const StringView option = row.isBody() ? column.bodyOption : column.key;
    // The PPD's name for the choice comes first; the text stored in the row stands in when the PPD
    // has none.
    const auto text = PDECustomGetPPDAliasItem(option, row.*setting.value, GetPPDReference(session));
    return text ? text : row.*setting.text;
}

std::optional<IconFile> SidesIcon(OptionalText printType)
{
    if (CFStringEqualTo(printType, choice::kSingle))
        return kSimplexIcon;
    if (CFStringEqualTo(printType, choice::kDouble))
        return kDuplexIcon;
    // Other print types get no icon from here; RowIcon deals with a blank sheet before it asks.
    return std::nullopt;
}

// The order of the tests matters: a conflict hides the other icons, and a body row takes its sides
// from the ticket, not from its own print type. An exception row set to the same as the body
// borrows the body row's type, so with a double-sided body it gets the duplex icon.
std::optional<IconFile> RowIcon(const FoliosetRow& row, const FoliosetRow& body, PrintSession session)
{
    if (row.conflict)
        return kConflictingRowIcon;
    if (row.isBody())
        return SidesIcon(PDECustomGetJobTicketPPDDict(session, keyword::kDuplex));
    if (CFStringEqualTo(row.printType, kBlank))
        return kBlankSheetIcon;
    return SidesIcon(CFStringEqualTo(row.printType, kSameAsBody) ? body.printType : row.printType);
}

void vModifyColumnWidth(const platform::DataBrowser& browser, FourCC property, int width)
{
    // Equal minimum and maximum widths fix the column, so a column hidden with width 0 cannot be
    // dragged open.
    browser.setColumn(property, {.width = width, .minimumWidth = width, .maximumWidth = width});
}

} // namespace

Status MyBrowserSetGetItemData(FoliosetPluginContext& context, platform::ItemID item, FourCC property,
                               platform::ItemData& cell)
{
    const RowBuffer& rows = context.currentRows();
    const FoliosetRow& row = RowOfItem(rows, item);
    // A property that is neither in the table nor the page column leaves the cell untouched and
    // still returns kNoError.
    const auto* column = std::ranges::find(kSettingColumns, property, &SettingColumn::property);
    if (column != std::end(kSettingColumns)) {
        cell.text = CellText(row, *column, context.printSession);
    } else if (property == kPageColumn) {
        cell.text = row.pageText;
        if (const auto icon = RowIcon(row, RowOfItem(rows, 1), context.printSession))
            cell.icon = GetFLIconRefArgument(*icon);
    }
    return kNoError;
}

bool MyBrowserItemComparison(const RowBuffer& rows, platform::ItemID first, platform::ItemID second,
                             FourCC property)
{
    // Item numbers follow the rows of the list, so comparing them gives the list's own order.
    if (property != kPageColumn)
        return first < second;
    // Uses the number, not the page text: as text, "10" would sort before "9".
    return RowOfItem(rows, first).startPage < RowOfItem(rows, second).startPage;
}

void HideUnusedColumns(const platform::DataBrowser& browser, const Value& customization)
{
    for (const SettingColumn& column : kSettingColumns) {
        if (column.optional && IsSwitchedOff(customization, column.key))
            vModifyColumnWidth(browser, column.property, 0);
    }
}

} // namespace folioset::editor
