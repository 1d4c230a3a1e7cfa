/*
 * Turns a list, whether saved, shown in the editor or written as job keys, into sorted lines of
 * text that can be compared directly. rowsToShow gives what shownRows should find in the editor,
 * and rowsToPrint what printedRows should find in the job. All four go through collectRows, which
 * takes the pages first and then the settings, so both sides of a pair must give their cells in
 * the same order.
 */
#include "tests/rough/Lists.h"

#include "tests/rough/Screen.h"

#include <algorithm>
#include <map>
#include <set>

namespace test {

using namespace platform;

namespace {

constexpr StringView kPages = u"FL-PageNumber";

struct Setting {
    StringView option; ///< also the name of its job key
    StringView array;  ///< where a saved list has its choices
    FourCC column;
    std::vector<StringView> choices;
};

// The order here is the order of the cells in a row. rowsToPrint writes its cells out by hand in
// this same order, so a new setting needs a cell there too.
const Setting kSettings[] = {
    {u"FL-PrintType", u"FL-PrintTypeValue", "type"_cc, {u"Same", u"Single", u"Double", u"Blank"}},
    {u"FL-InputSlot", u"FL-InputSlotValue", "sour"_cc, {u"Same", u"Tray1", u"Tray3", u"Bypass"}},
    {u"FL-StapleSet", u"FL-StapleValue", "stpl"_cc, {u"Same", u"On", u"Off"}},
    {u"FL-FinishStapling", u"FL-FinishStaplingValue", "fini"_cc, {u"False", u"True"}},
    {u"FL-PunchSet", u"FL-PunchValue", "hole"_cc, {u"Same", u"On", u"Off"}},
};

/// The filter's words for the choices, as the sample's customization has them.
String wordFor(const Value& choice)
{
    static const std::map<String, String> words{
        {u"Auto", u"AUTO"},
        {u"Tray1", u"TRAY1"},
        {u"Tray2", u"TRAY2"},
        {u"Tray3", u"TRAY3"},
        {u"Tray4", u"TRAY4"},
        {u"Bypass", u"BYPASS"},
        {u"None", u"OFF"},
        {u"Off", u"OFF"},
        {u"False", u"CONT"},
        {u"True", u"FINISH"},
        {u"1StapleLeft", u"ONELEFT"},
        {u"1StapleRight", u"ONERIGHT"},
        {u"2Staples", u"TWO"},
        {u"CenterStaple", u"CENTER"},
        {u"2holes", u"HOLES2"},
        {u"3holes", u"HOLES3"},
        {u"4holes", u"HOLES4"},
    };
    // A choice without an entry, such as "Same", comes out as NOSET.
    const auto word = words.find(choice.string().value_or(u""));
    return word != words.end() ? word->second : u"NOSET";
}

/// The same for every way of writing the same pages: the ends of each run of them.
std::string pagesIn(StringView text)
{
    constexpr int kLastPage = 9999;
    std::set<int> pages;
    for (const StringView range : split(text, u',')) {
        const std::vector<StringView> ends = split(range, u'-');
        const int first = leadingInteger(ends.front());
        const int last = leadingInteger(ends.back());
        // A range may run backwards, and the cap keeps a huge one from filling the set. "7-5,6,9"
        // collects 5, 6, 7 and 9, which the loop below writes as "[5-7][9-9]".
        for (int page = std::min(first, last); page <= std::min(std::max(first, last), kLastPage); ++page)
            pages.insert(page);
    }
    std::string runs;
    for (const int page : pages) {
        if (!pages.contains(page - 1))
            runs += '[' + std::to_string(page);
        if (!pages.contains(page + 1))
            runs += '-' + std::to_string(page) + ']';
    }
    return runs;
}

// Two digits make one character, so "352D37" becomes "5-7".
String fromHex(const String& digits)
{
    String text;
    for (std::size_t i = 0; i < digits.size(); i += 2)
        text += static_cast<char16_t>(std::stoi(toUtf8(digits.substr(i, 2)), nullptr, 16));
    return text;
}

Value cellOf(const Dictionary& list, StringView array, std::size_t row)
{
    return list[array].array().value_or(Array())[row];
}

// Each array has an extra entry at either end, as makeList writes them: five entries mean three
// rows, numbered 1 to 3. The page array must be present.
std::size_t exceptionCount(const Dictionary& list)
{
    return list[kPages].array().value().size() - 2;
}

/// `cells` gives the pages and then the settings of a row, counted from 1.
Rows collectRows(std::size_t count, const std::function<std::vector<Value>(std::size_t)>& cells)
{
    Rows rows;
    for (std::size_t row = 1; row <= count; ++row) {
        std::string& line = rows.emplace_back();
        for (const Value& cell : cells(row)) {
            const String text = cell.string().value_or(u"(none)");
            // An empty line marks the first cell, the pages, which go through pagesIn so that
            // different spellings of the same pages agree.
            line += line.empty() ? pagesIn(text) : ' ' + toUtf8(text);
        }
    }
    std::ranges::sort(rows);
    return rows;
}

} // namespace

Dictionary makeList(StringView name, int rowCount, Dice& dice)
{
    const StringView staples[] = {u"1StapleLeft", u"1StapleRight", u"2Staples"};
    const StringView holes[] = {u"2holes", u"3holes", u"4holes"};
    Dictionary list{
        {u"FL-Name", name}, {u"FL-StapleOfDlg", dice.pick(staples)}, {u"FL-PunchOfDlg", dice.pick(holes)}};

    const auto fill = [&](StringView array, const std::function<Value(int row)>& cell) {
        const Array column{u""};
        for (int row = 0; row < rowCount; ++row)
            column.append(cell(row));
        column.append(u"");
        list.set(array, column);
    };
    // Row 0 draws from pages 1 to 10, row 1 from 11 to 20 and so on, so no two rows share a page.
    fill(kPages, [&](int row) { return format(u"%d", {row * 10 + dice.between(1, 10)}); });
    for (const Setting& setting : kSettings)
        fill(setting.array, [&](int) { return dice.pick(setting.choices); });
    return list;
}

// A list without a name, or a value that is no dictionary, gives an empty name rather than
// failing.
String nameOf(const Value& list)
{
    return list.dictionary().value_or(Dictionary())[u"FL-Name"].string().value_or(u"");
}

String titleOf(ppd_file_t& ppd, StringView option, const Value& choice)
{
    const ppd_choice_t* found = findChoice(ppd, toUtf8(option), toUtf8(choice.string().value_or(u"")));
    return found ? fromUtf8(found->text) : u"(no choice)";
}

Rows rowsToShow(const Dictionary& list, ppd_file_t& ppd)
{
    return collectRows(exceptionCount(list), [&](std::size_t row) {
        std::vector<Value> cells{cellOf(list, kPages, row)};
        for (const Setting& setting : kSettings)
            cells.emplace_back(titleOf(ppd, setting.option, cellOf(list, setting.array, row)));
        return cells;
    });
}

Rows shownRows(const Window& editor)
{
    const DataBrowser browser(controlOf(editor, editor::kRowBrowser));
    // The editor also has an extra item at each end: of five items, rows 1 to 3 are items 2 to 4.
    return collectRows(browser.itemCount() - 2, [&](std::size_t row) {
        const auto item = static_cast<ItemID>(row + 1);
        std::vector<Value> cells{browser.cell(item, "page"_cc).text};
        for (const Setting& setting : kSettings)
            cells.emplace_back(browser.cell(item, setting.column).text);
        return cells;
    });
}

Rows rowsToPrint(const Dictionary& list, const Dictionary& job)
{
    // "On" takes the list's own option unless the job has one set; "Same" takes the job's. With
    // FL-StapleValue "On" and FL-StapleOfDlg "2Staples", a StapleSet of "False" gives TWO, while
    // "True" with a StapleOption of "1StapleLeft" gives ONELEFT. "Off" gives OFF in either case.
    const auto finishing = [&](const Value& choice, StringView isSet, StringView option, StringView own) {
        if (choice == u"On" && job[isSet] != u"True")
            return wordFor(list[own]);
        return wordFor(choice == u"Off" ? choice : job[option]);
    };
    return collectRows(exceptionCount(list), [&](std::size_t row) {
        const Value tray = cellOf(list, u"FL-InputSlotValue", row);
        return std::vector<Value>{
            cellOf(list, kPages, row),
            cellOf(list, u"FL-PrintTypeValue", row) == u"Blank" ? u"BLANK" : u"PRINT",
            wordFor(tray == u"Same" ? job[u"VQInputSlot"] : tray),
            finishing(cellOf(list, u"FL-StapleValue", row), u"StapleSet", u"StapleOption", u"FL-StapleOfDlg"),
            wordFor(cellOf(list, u"FL-FinishStaplingValue", row)),
            finishing(cellOf(list, u"FL-PunchValue", row), u"PunchSet", u"PunchOption", u"FL-PunchOfDlg"),
        };
    });
}

Rows printedRows(const Dictionary& job, std::size_t count)
{
    return collectRows(count, [&](std::size_t row) {
        // The covers take the first numbers, so with one cover the first row is under
        // FL-PageNumber_02. Its pages are stored in hex, while the other keys are compared as they
        // stand with the words from wordFor.
        const std::size_t number = coverCount(job) + row;
        std::vector<Value> cells{fromHex(job[jobKey(kPages, number)].string().value_or(u""))};
        for (const Setting& setting : kSettings)
            cells.push_back(job[jobKey(setting.option, number)]);
        return cells;
    });
}

// The result is 0, 1 or 2. Both printedRows and the audit's count of enabled numbers start from
// it, so they stay in step.
std::size_t coverCount(const Dictionary& job)
{
    return (job[u"FrontCoverPage"] == u"True" ? 1 : 0) + (job[u"BackCoverPage"] == u"True" ? 1 : 0);
}

String jobKey(StringView item, std::size_t number)
{
    return format(u"%@_%02d", {item, static_cast<std::int64_t>(number)});
}

} // namespace test
