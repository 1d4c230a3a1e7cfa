#include "platform/printing/PaperPrivate.h"
#include "platform/printing/PrintJob.h"
#include "platform/printing/TicketKeys.h"

#include <algorithm>

// The standard options of `lp`, as ticket items and back.

namespace platform {

namespace {

using namespace ticket_key;

constexpr std::int32_t kMaxCopies = 9999;
constexpr std::int32_t kNoBorder = 0;

template <typename T>
struct Word {
    StringView text;
    T meaning;
};

struct Grid {
    std::int32_t rows;
    std::int32_t columns;
    bool operator==(const Grid&) const = default;
};

/// An option that is given without a value is on.
constexpr Word<bool> kSwitches[] = {
    {u"", true},       {u"true", true}, {u"yes", true},  {u"on", true},
    {u"false", false}, {u"no", false},  {u"off", false},
};
constexpr Word<std::int32_t> kOrientations[] = {
    {u"3", kPortrait},         {u"portrait", kPortrait},
    {u"4", kLandscape},        {u"landscape", kLandscape},
    {u"5", kReverseLandscape}, {u"reverse-landscape", kReverseLandscape},
    {u"6", kReversePortrait},  {u"reverse-portrait", kReversePortrait},
};
constexpr Word<Grid> kGrids[] = {
    {u"1", {1, 1}}, {u"2", {1, 2}}, {u"4", {2, 2}}, {u"6", {2, 3}}, {u"9", {3, 3}}, {u"16", {4, 4}},
};
constexpr Word<std::int32_t> kDirections[] = {
    {u"lrtb", kLeftRightTopBottom}, {u"lrbt", kLeftRightBottomTop}, {u"rltb", kRightLeftTopBottom},
    {u"rlbt", kRightLeftBottomTop}, {u"tblr", kTopBottomLeftRight}, {u"tbrl", kTopBottomRightLeft},
    {u"btlr", kBottomTopLeftRight}, {u"btrl", kBottomTopRightLeft},
};
constexpr Word<std::int32_t> kBorders[] = {
    {u"none", kNoBorder},
    {u"single", kSingleHairline},
    {u"double", kDoubleHairline},
    {u"single-thick", kSingleThickLine},
    {u"double-thick", kDoubleThickLine},
};

template <typename T, std::size_t count>
std::optional<T> meaningOf(StringView text, const Word<T> (&words)[count])
{
    for (const Word<T>& word : words) {
        if (equalIgnoringCase(word.text, text))
            return word.meaning;
    }
    return std::nullopt;
}

/// The first word with that meaning, or the missing value.
template <typename T, std::size_t count>
Value wordFor(const std::optional<T>& meaning, const Word<T> (&words)[count])
{
    for (const Word<T>& word : words) {
        if (word.meaning == meaning)
            return word.text;
    }
    return {};
}

/// Writes and marks a choice under the PPD's own spelling. False when the PPD has no such choice.
bool setPpdChoice(const PrintJob& job, StringView keyword, StringView choiceKeyword)
{
    const ppd_choice_t* choice = findChoice(job.ppd(), toUtf8(keyword), toUtf8(choiceKeyword));
    if (!choice)
        return false;
    const bool isTyped = std::string_view(choice->choice) == kCustomChoice;
    job.ppdDictionary().set(fromUtf8(choice->option->keyword),
                            isTyped ? String(choiceKeyword) : fromUtf8(choice->choice));
    markChoice(job.ppd(), choice->option->keyword, choice->choice);
    return true;
}

bool applyCopies(const PrintJob& job, StringView value)
{
    const std::int32_t copies = leadingInteger(value);
    if (value.find_first_not_of(u"0123456789") != StringView::npos || copies < 1 || copies > kMaxCopies)
        return false;
    job.printSettings().set(kCopies, copies);
    return true;
}

bool applyPageSize(const PrintJob& job, StringView value)
{
    const std::optional<Paper> paper = findPaper(job.ppd(), toUtf8(value));
    if (paper)
        setPaper(job, *paper);
    return paper.has_value();
}

/// Any of a size, a type and a source, with commas between them.
bool applyMedia(const PrintJob& job, StringView value)
{
    return std::ranges::all_of(split(value, u','), [&](StringView word) {
        return applyPageSize(job, word) || setPpdChoice(job, u"MediaType", word)
               || setPpdChoice(job, u"InputSlot", word);
    });
}

void setCollate(const PrintJob& job, bool on)
{
    job.printSettings().set(kCopyCollate, on);
    setPpdChoice(job, u"Collate", on ? u"True" : u"False");
}

void setOrientation(const PrintJob& job, std::int32_t orientation)
{
    job.pageFormat().set(kOrientation, orientation);
    adjustPaperRect(job.pageFormat());
}

void setLandscape(const PrintJob& job, bool on)
{
    setOrientation(job, on ? kLandscape : kPortrait);
}

void setGrid(const PrintJob& job, Grid grid)
{
    job.printSettings().set(kLayoutNUp, grid.rows * grid.columns > 1);
    job.printSettings().set(kLayoutRows, grid.rows);
    job.printSettings().set(kLayoutColumns, grid.columns);
}

void setDirection(const PrintJob& job, std::int32_t direction)
{
    job.printSettings().set(kLayoutDirection, direction);
}

void setBorder(const PrintJob& job, std::int32_t type)
{
    job.printSettings().set(kBorder, type != kNoBorder);
    job.printSettings().set(kBorderType, type != kNoBorder ? Value(type) : Value());
}

void setFitToPage(const PrintJob& job, bool on)
{
    job.printSettings().set(kPageToPaperMapping, on ? kScaleToFit : kNoPageMapping);
}

/// An option whose value is one of a few words.
template <const auto& words, auto set>
bool applyWord(const PrintJob& job, StringView value)
{
    const auto meaning = meaningOf(value, words);
    if (meaning)
        set(job, *meaning);
    return meaning.has_value();
}

constexpr Word<bool (*)(const PrintJob&, StringView)> kStandardOptions[] = {
    {u"copies", applyCopies},
    {u"collate", applyWord<kSwitches, setCollate>},
    {u"media", applyMedia},
    {u"PageSize", applyPageSize},
    {u"PageRegion", applyPageSize},
    {u"orientation-requested", applyWord<kOrientations, setOrientation>},
    {u"landscape", applyWord<kSwitches, setLandscape>},
    {u"number-up", applyWord<kGrids, setGrid>},
    {u"number-up-layout", applyWord<kDirections, setDirection>},
    {u"page-border", applyWord<kBorders, setBorder>},
    {u"fit-to-page", applyWord<kSwitches, setFitToPage>},
    {u"fitplot", applyWord<kSwitches, setFitToPage>},
};

/// What is switched off is left out. So is the upright orientation, which lets the filters turn each page
/// to fit.
Dictionary standardOptions(const PrintJob& job)
{
    const Ticket& settings = job.printSettings();
    Dictionary options;
    options.set(u"copies", format(u"%d", {settings.int32(kCopies).value_or(1)}));
    options.set(u"media", job.ppdDictionary()[fromUtf8(kPageSizeOption)]);
    if (settings.boolean(kCopyCollate).value_or(false) && !job.ppdDictionary().contains(u"Collate"))
        options.set(u"collate", u"true");
    if (const auto orientation = job.pageFormat().int32(kOrientation);
        orientation.value_or(kPortrait) != kPortrait)
        options.set(u"orientation-requested", wordFor(orientation, kOrientations));
    if (settings.boolean(kLayoutNUp).value_or(false)) {
        const Grid grid{settings.int32(kLayoutRows).value_or(1), settings.int32(kLayoutColumns).value_or(1)};
        options.set(u"number-up", wordFor<Grid>(grid, kGrids));
        options.set(u"number-up-layout", wordFor(settings.int32(kLayoutDirection), kDirections));
    }
    if (settings.boolean(kBorder).value_or(false))
        options.set(u"page-border", wordFor(settings.int32(kBorderType), kBorders));
    if (settings.int32(kPageToPaperMapping).value_or(kNoPageMapping) == kScaleToFit)
        options.set(u"fit-to-page", u"true");
    return options;
}

} // namespace

bool PrintJob::applyOption(StringView name, StringView value)
{
    if (const auto apply = meaningOf(name, kStandardOptions))
        return (*apply)(*this, value);
    if (!setPpdChoice(*this, name, value))
        ppdDictionary().set(name, value);
    return true;
}

std::map<std::string, std::string> PrintJob::jobOptions() const
{
    std::map<std::string, std::string> options;
    for (const Dictionary& source : {standardOptions(*this), ppdDictionary()}) {
        for (const auto& [name, value] : source) {
            if (const std::optional<String> text = value.string())
                options[toUtf8(name)] = toUtf8(*text);
        }
    }
    return options;
}

} // namespace platform
