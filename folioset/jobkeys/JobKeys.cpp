/*
 * Turns the ticket's covers and a list's exception rows into numbered job keys, held in a map
 * until the caller stores them. MakeJobKeys gives each cover that is on, and then each exception
 * row, the next number, and wraps that number with the inputs and the map in a NumberedEntry.
 * SaveCover and SaveRow hand this entry to one writer after another; the writers keep no state
 * between calls. A choice without a known word is written as kNotSet, whereas an absent setting
 * can leave its key out altogether.
 */
#include "folioset/jobkeys/JobKeys.h"

#include "core/util/Strings.h"
#include "folioset/jobkeys/Conversions.h"

#include <array>

namespace folioset {

namespace {

constexpr StringView kMediaTabType = u"FL-MediaTabType";

constexpr StringView kEnabled = u"true";
constexpr StringView kDisabled = u"false";
constexpr StringView kBlankSheet = u"BLANK";
constexpr StringView kPrintedSheet = u"PRINT";
constexpr StringView kNoTab = u"NONE";
constexpr StringView kContinueStapling = u"CONT";

/// The ticket keys under which the Cover extension describes a cover, and what stands for its page.
struct Cover {
    StringView page;
    StringView option;
    StringView tray;
    StringView letter;
};

constexpr std::array kCovers{
    Cover{u"FrontCoverPage", u"FrontCoverOption", u"FrontCoverTray", u"F"},
    Cover{u"BackCoverPage", u"BackCoverOption", u"BackCoverTray", u"B"},
};

// Matches the whole text exactly. An absent choice, or one that is not listed, gives no word,
// which NumberedEntry::write turns into kNotSet, so callers need no fallback of their own.
OptionalText WordFor(OptionalText choice, std::initializer_list<std::pair<StringView, StringView>> words)
{
    for (const auto& [known, word] : words) {
        if (choice == known)
            return word;
    }
    return std::nullopt;
}

/// Two hexadecimal digits for each character.
void PageNumberCFDictionarySetValue(const NumberedEntry& entry, StringView pages)
{
    // Text that cannot be encoded goes on as no bytes at all. In an ASCII-based encoding the cover
    // letter F is the byte 0x46 and becomes 46.
    const std::string bytes = platform::encode(pages, platform::kSystemEncoding).value_or("");
    entry.write(key::kPageNumber,
                platform::fromUtf8(VQCStringEncode(platform::Data(bytes.begin(), bytes.end()))));
}

void flSavePrintType(const NumberedEntry& entry, StringView printType)
{
    // On its own this would call an unknown type printed; the check below puts kNotSet in its
    // place.
    const StringView word = printType == kBlank ? kBlankSheet : kPrintedSheet;
    entry.write(key::kPrintType, IsKnownPrintType(printType) ? word : kNotSet);
}

void flSaveBindingArgument(const NumberedEntry& entry)
{
    entry.write(u"FL-Binding",
                WordFor(entry.ticket(keyword::kBinding),
                        {{u"TopBinding", u"TOP"}, {u"LeftBinding", u"LEFT"}, {u"RightBinding", u"RIGHT"}}));
}

void flSaveDuplexArgument(const NumberedEntry& entry, StringView printType)
{
    const auto body = entry.ticket(keyword::kDuplex);
    // A row's print type doubles as its duplex choice, with two exceptions. Same-as-body takes the
    // ticket's choice, so it gives ON if the ticket has choice::kDouble, and a blank sheet counts
    // as single-sided, so it gives OFF whatever the body does.
    OptionalText sides = printType;
    if (printType == kSameAsBody)
        sides = body;
    else if (printType == kBlank)
        sides = choice::kSingle;
    entry.write(u"FL-Duplex", WordFor(sides, {{choice::kSingle, u"OFF"}, {choice::kDouble, u"ON"}}));
}

void flSavePrintTypeCoverPage(const NumberedEntry& entry, StringView option)
{
    entry.write(key::kPrintType, WordFor(option, {{kBlank, kBlankSheet}, {u"Printed", kPrintedSheet}}));
}

void flSaveDuplexCoverPageArgument(const NumberedEntry& entry)
{
    flSaveDuplexArgument(entry, kSameAsBody);
}

// References to the row writers, not copies: a change to either function affects covers and rows
// alike.
constexpr auto& flSaveBindingCoverPageArgument = flSaveBindingArgument;
constexpr auto& flSavePageNumberCoverPage = PageNumberCFDictionarySetValue;

/// Writes an item that is the same for every cover.
struct FixedWriter {
    StringView item;
    StringView word;
    void operator()(const NumberedEntry& entry) const { entry.write(item, word); }
};

constexpr FixedWriter flSaveTextOnTabCoverPage{key::kTextOnTab, kNotSet};
constexpr FixedWriter flSaveTabPositionCoverPage{key::kTabPosition, kNotSet};
constexpr FixedWriter flSaveMediaTabTypeCoverPage{kMediaTabType, kNoTab};
constexpr FixedWriter flSaveFinishStaplingCoverPage{key::kFinishStapling, kContinueStapling};

void SaveCover(const NumberedEntry& entry, const Cover& cover)
{
    entry.write(key::kEnable, kEnabled);
    // Without an option in the ticket the print type key is left out, not set to kNotSet. The same
    // goes for the tray below, whose source and media keys come or stay away together.
    if (const auto option = entry.ticket(cover.option))
        flSavePrintTypeCoverPage(entry, *option);
    flSaveBindingCoverPageArgument(entry);
    flSaveDuplexCoverPageArgument(entry);
    if (const auto tray = entry.ticket(cover.tray)) {
        flSavePaperSourceCoverPage(entry, *tray);
        SaveCoverMedia(entry, *tray);
    }
    flSaveStapleCoverPageArgument(entry);
    flSaveHolePunchCoverPageArgument(entry);
    flSaveTextOnTabCoverPage(entry);
    flSaveTabPositionCoverPage(entry);
    flSaveMediaTabTypeCoverPage(entry);
    flSaveFinishStaplingCoverPage(entry);
    flSavePageNumberCoverPage(entry, cover.letter);
}

void SaveRow(const NumberedEntry& entry, const FoliosetRow& row)
{
    // A row in conflict still takes up a number and gets its other keys, but is switched off.
    entry.write(key::kEnable, row.conflict ? kDisabled : kEnabled);
    flSaveBindingArgument(entry);
    if (row.printType) {
        flSavePrintType(entry, *row.printType);
        flSaveDuplexArgument(entry, *row.printType);
    }
    if (row.inputSlot)
        flSavePaperSourceArgument(entry, *row.inputSlot);
    // Media and stapling depend on the print type as well, so a row without one gets neither.
    if (row.printType && row.inputSlot)
        SaveRowMedia(entry, *row.printType, *row.inputSlot);
    if (row.printType && row.staple)
        flSaveStapleArgument(entry, *row.printType, *row.staple);
    if (row.punch)
        flSaveHolePunchArgument(entry, *row.punch);
    entry.write(kMediaTabType, kNoTab);
    if (row.finishStapling)
        flSaveFinishStapling(entry, *row.finishStapling);
    if (row.pageText)
        PageNumberCFDictionarySetValue(entry, *row.pageText);
}

} // namespace

FoliosetJobKeys DisabledJobKeys(int listMax)
{
    FoliosetJobKeys keys;
    // Reaches the highest number that MakeJobKeys can give to listMax exception rows and both
    // covers: with a listMax of 3, the numbers 1 to 5.
    for (std::int64_t number = 1; number <= listMax + std::ssize(kCovers); ++number)
        keys[NumberedKey(key::kEnable, number)] = kDisabled;
    return keys;
}

FoliosetJobKeys MakeJobKeys(const JobKeyInputs& inputs)
{
    FoliosetJobKeys keys;
    std::int64_t number = 0;
    for (const Cover& cover : kCovers) {
        // The number advances only for a cover that is on, so the series has no gaps. With the
        // front cover off and the back cover on, the back cover is 01 and the first exception row
        // 02.
        if (StringAt(inputs.ticket, cover.page) == choice::kTrue)
            SaveCover({++number, inputs, keys}, cover);
    }
    for (const FoliosetRow& row : inputs.rows) {
        if (row.isException())
            SaveRow({++number, inputs, keys}, row);
    }
    return keys;
}

} // namespace folioset
