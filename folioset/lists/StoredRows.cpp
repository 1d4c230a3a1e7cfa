#include "folioset/lists/StoredRows.h"

#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"
#include "folioset/lists/RowEdits.h"

#include <algorithm>
#include <array>

namespace folioset {

namespace {

enum class Form { DisplayText, Keyword };

/// One of the ten arrays of settings, and where the values come from that fill its gaps.
struct FieldReader {
    StringView array;
    RowField field;
    Form form;
    StringView bodyOption; ///< its choice in the ticket serves the body rows; empty if they have no value
    StringView rowOption;  ///< its default serves the exception rows
};

// clang-format off
constexpr FieldReader flLoadPrintType{
    key::kPrintType, &FoliosetRow::printTypeText, Form::DisplayText, keyword::kDuplex, key::kPrintType};
constexpr FieldReader flLoadPrintTypeValue{
    u"FL-PrintTypeValue", &FoliosetRow::printType, Form::Keyword, keyword::kDuplex, key::kPrintType};
constexpr FieldReader flLoadPaperSource{
    key::kInputSlot, &FoliosetRow::inputSlotText, Form::DisplayText, keyword::kInputSlot, key::kInputSlot};
constexpr FieldReader flLoadPaperSourceValue{
    u"FL-InputSlotValue", &FoliosetRow::inputSlot, Form::Keyword, keyword::kInputSlot, key::kInputSlot};
constexpr FieldReader flLoadStaple{
    key::kStapleSet, &FoliosetRow::stapleText, Form::DisplayText, keyword::kStapleOption, key::kStapleSet};
constexpr FieldReader flLoadStapleValue{
    u"FL-StapleValue", &FoliosetRow::staple, Form::Keyword, keyword::kStapleOption, key::kStapleSet};
constexpr FieldReader flLoadFinishStapling{
    key::kFinishStapling, &FoliosetRow::finishStaplingText, Form::DisplayText, {}, key::kFinishStapling};
constexpr FieldReader flLoadFinishStaplingValue{
    u"FL-FinishStaplingValue", &FoliosetRow::finishStapling, Form::Keyword, {}, key::kFinishStapling};
constexpr FieldReader flLoadHolePunch{
    key::kPunchSet, &FoliosetRow::punchText, Form::DisplayText, keyword::kPunchSet, key::kPunchSet};
constexpr FieldReader flLoadHolePunchValue{
    u"FL-PunchValue", &FoliosetRow::punch, Form::Keyword, keyword::kPunchSet, key::kPunchSet};

constexpr std::array kFieldReaders{
    flLoadPrintType,      flLoadPrintTypeValue,
    flLoadPaperSource,    flLoadPaperSourceValue,
    flLoadStaple,         flLoadStapleValue,
    flLoadFinishStapling, flLoadFinishStaplingValue,
    flLoadHolePunch,      flLoadHolePunchValue,
};
// clang-format on

/// An array whose length is not the row count cannot be matched to the rows, and counts as empty.
Array ColumnOf(const Value& list, StringView key, std::size_t rowCount)
{
    const auto column = ArrayAt(list, key);
    return column && column->size() == rowCount ? *column : Array();
}

std::optional<String> TextAt(const Array& column, std::size_t row)
{
    auto text = column[row].string();
    return CFStringIsEmpty(text) ? std::nullopt : std::move(text);
}

/// Returns whether every exception row has a page text.
bool flLoadPageNumber(const Value& list, RowBuffer& rows)
{
    const Array column = ColumnOf(list, key::kPageNumber, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        FoliosetRow& row = rows[i];
        row.pageText = TextAt(column, i);
        row.startPage = i == 0                 ? kBodyStartPage
                        : i + 1 == rows.size() ? kBodyEndPage
                                               : MyBrowserGetStartPage(row.pageText);
        if (row.isBody() && !row.pageText)
            row.pageText = BodyRowLabel(row.startPage);
    }
    return std::ranges::all_of(rows, [](const FoliosetRow& row) { return row.pageText.has_value(); });
}

/// Leaves the field alone on a printer that lacks its options.
void ReadField(const FieldReader& reader, const Value& list, RowBuffer& rows, PrintSession session)
{
    const PPDReference ppd = GetPPDReference(session);
    const auto inForm = [&](StringView option, const std::optional<String>& choice) {
        return reader.form == Form::Keyword ? choice : PDECustomGetPPDAliasItem(option, choice, ppd);
    };

    const auto rowValue = inForm(reader.rowOption, PDECustomGetPPDDefaultItem(reader.rowOption, ppd));
    if (!rowValue)
        return;

    std::optional<String> bodyValue;
    if (!reader.bodyOption.empty()) {
        // A choice in the ticket that the PPD does not know must not cost the rows their saved values.
        bodyValue = inForm(reader.bodyOption, PDECustomGetJobTicketPPDDict(session, reader.bodyOption));
        if (!bodyValue)
            bodyValue = inForm(reader.bodyOption, PDECustomGetPPDDefaultItem(reader.bodyOption, ppd));
        if (!bodyValue)
            return;
    }

    const Array column = ColumnOf(list, reader.array, rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto& field = rows[i].*reader.field;
        field = TextAt(column, i);
        if (!field)
            field = rows[i].isBody() ? bodyValue : rowValue;
    }
}

// An exchange sort, because the order in which it leaves rows of one start page is the order of their job
// keys: it decides, for one, whether a blank sheet comes before or after a printed page of that number.
void SortByStartPage(RowBuffer& rows)
{
    for (auto first = rows.begin(); first != rows.end(); ++first) {
        for (auto later = first + 1; later != rows.end(); ++later) {
            if (later->startPage < first->startPage)
                std::iter_swap(first, later);
        }
    }
}

} // namespace

std::size_t GetMaxArrayCount(const Value& list)
{
    const auto length = [&](StringView key) { return ArrayAt(list, key).value_or(Array()).size(); };
    std::size_t count = length(key::kPageNumber);
    for (const FieldReader& reader : kFieldReaders)
        count = std::max(count, length(reader.array));
    return count;
}

StoredRows ReadStoredRows(const Value& list, int listMax, PrintSession session)
{
    const std::size_t count = GetMaxArrayCount(list);
    if (count < kBodyRowCount)
        return {};

    RowBuffer rows(count);
    const bool sound = flLoadPageNumber(list, rows);
    for (const FieldReader& reader : kFieldReaders)
        ReadField(reader, list, rows, session);

    if (count > listMax + kBodyRowCount)
        rows.erase(rows.begin() + 1 + listMax, rows.end() - 1);
    SortByStartPage(rows);
    return {std::move(rows), sound};
}

void WriteStoredRows(const RowBuffer& rows, const Dictionary& list)
{
    const auto write = [&](StringView key, RowField field) {
        const Array column;
        for (const FoliosetRow& row : rows)
            column.append((row.*field).value_or(String()));
        list.set(key, column);
    };
    write(key::kPageNumber, &FoliosetRow::pageText);
    for (const FieldReader& reader : kFieldReaders)
        write(reader.array, reader.field);
}

} // namespace folioset
