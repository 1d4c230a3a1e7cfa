/*
 * Converts the settings of a list's rows and covers into the words of numbered job keys. A
 * function finds where a choice comes from (the row, the body's ticket, the list's own option or
 * the tray's media), looks it up in a named table and writes the result through the entry. Media
 * go through one writer object for each item, and stapling and punching share FinishingWord.
 * Covers use the same paths as rows, but are finished like the body.
 */
#include "folioset/jobkeys/Conversions.h"

#include <algorithm>

namespace folioset {

namespace {

using shared::TrayInfoItem;

constexpr StringView kInputSlotTable = u"InputSlot";
constexpr StringView kFinishStaplingTable = u"FinishStapling";
constexpr StringView kPlainPaper = u"Plain";

/// Writes one item about the media in a tray.
struct MediaWriter {
    StringView item;
    // Points to the tray's field that holds this item, so one operator serves all the media items.
    std::optional<String> TrayInfoItem::*choice;
    StringView table;
    /// Guesses from the media type for a tray without the choice, and then also holds the fallback.
    std::optional<StringView> guessTable;
    StringView fallbackChoice = kPlainPaper;

    void operator()(const NumberedEntry& entry, const TrayInfoItem& tray) const
    {
        // A tray's own choice is converted with the item's table. If it has none and a guess table
        // exists, the media type is looked up there instead: a tray with a type but no weight goes
        // through MediaTypeToWeightConv.
        const auto word = tray.*choice || !guessTable ? entry.convert(table, tray.*choice)
                                                      : entry.convert(*guessTable, tray.mediaType);
        // The fallback is looked up in the guess table where there is one, because "Plain" is a
        // media type and not a weight or color. This also catches a tray whose own choice has no
        // word in the table: it gets the word for plain paper, not a guess from its media type.
        entry.write(item, word ? word : entry.convert(guessTable.value_or(table), fallbackChoice));
    }
};

constexpr MediaWriter flSaveMediaType{u"FL-MediaType", &TrayInfoItem::mediaType, u"MediaType"};
constexpr MediaWriter flSaveMediaWeight{u"FL-MediaWeight", &TrayInfoItem::weight, u"MediaWeight",
                                        u"MediaTypeToWeightConv"};
constexpr MediaWriter flSaveMediaColor{u"FL-MediaColor", &TrayInfoItem::color, u"MediaColor",
                                       u"MediaTypeToColorConv"};
// Nothing is guessed from the media type here. The fallback is the false choice, looked up in
// MediaPrePunch itself.
constexpr MediaWriter flSaveMediaPrePunched{u"FL-MediaPrePunched", &TrayInfoItem::prepunched,
                                            u"MediaPrePunch", std::nullopt, choice::kFalse};
// The media type is itself the choice, converted by a table made for the second side, so no
// separate guess table is needed.
constexpr MediaWriter flSaveMedia2ndSide{u"FL-Media2ndSide", &TrayInfoItem::mediaType,
                                         u"MediaTypeTo2ndSideConv"};

// A cover's media differ from a row's only in how the tray is found.
constexpr const MediaWriter& flSaveMediaTypeCoverPageArgument = flSaveMediaType;
constexpr const MediaWriter& flSaveMediaWeightCoverPageArgument = flSaveMediaWeight;
constexpr const MediaWriter& flSaveMediaColorCoverPageArgument = flSaveMediaColor;
constexpr const MediaWriter& flSaveMediaPrePunchedCoverPageArgument = flSaveMediaPrePunched;
constexpr const MediaWriter& flSaveMedia2ndSideCoverPageArgument = flSaveMedia2ndSide;

/// A tray of which nothing is known: every item gets its fallback.
const TrayInfoItem kUnknownTray;

// The first tray with the slot wins. The result refers to an element of the inputs or to
// `otherwise`, so the caller must not pass a temporary.
const TrayInfoItem& FindTray(const NumberedEntry& entry, StringView slot, const TrayInfoItem& otherwise)
{
    const auto trays = entry.inputs().trays;
    const auto found =
        std::ranges::find_if(trays, [&](const TrayInfoItem& tray) { return tray.slot == slot; });
    return found != trays.end() ? *found : otherwise;
}

/// Stapling or punching.
struct Finishing {
    StringView item;
    // The ticket's true or false for whether the body is finished at all; which finishing it gets
    // is held under `bodyOption`.
    StringView bodySwitch;
    StringView bodyOption; ///< also the name of the table that converts such options
    std::optional<String> JobKeyInputs::*listOption;
    // Separate from the option table, since "Off" is converted by a table of its own.
    StringView offTable;
};

constexpr Finishing kStapling{key::kStapleSet, keyword::kStapleSet, keyword::kStapleOption,
                              &JobKeyInputs::listStapleOption, u"Staple"};
constexpr Finishing kPunching{key::kPunchSet, keyword::kPunchSet, keyword::kPunchOption,
                              &JobKeyInputs::listPunchOption, u"Punch"};

/// "On" finishes like the body while the body is finished, and else with the list's own option.
std::optional<String> FinishingWord(const NumberedEntry& entry, const Finishing& finishing,
                                    StringView setting)
{
    const auto body = entry.ticket(finishing.bodySwitch);
    // Following the body does not look at the switch: the body's option is converted whatever the
    // switch says. "On" needs the switch to be true to get here.
    if (setting == kSameAsBody || (setting == choice::kOn && body == choice::kTrue))
        return entry.convert(finishing.bodyOption, entry.ticket(finishing.bodyOption));
    // With the body unstapled and the list's option at 1StapleLeft, a row set to "On" gets the
    // word for 1StapleLeft. With a stapled body it would have taken the body's option above.
    if (setting == choice::kOn && body == choice::kFalse)
        return entry.convert(finishing.bodyOption, entry.inputs().*finishing.listOption);
    if (setting == choice::kOff)
        return entry.convert(finishing.offTable, choice::kOff);
    // Reached by a setting other than these three, and by "On" when the ticket's switch is neither
    // true nor false.
    return std::nullopt;
}

void SaveFinishing(const NumberedEntry& entry, const Finishing& finishing, StringView setting)
{
    entry.write(finishing.item, FinishingWord(entry, finishing, setting));
}

} // namespace

void flSavePaperSourceCoverPage(const NumberedEntry& entry, StringView tray)
{
    entry.write(key::kInputSlot, entry.convert(kInputSlotTable, tray));
}

void flSavePaperSourceArgument(const NumberedEntry& entry, StringView inputSlot)
{
    auto word = entry.convert(kInputSlotTable, inputSlot);
    // The table is asked about the row's own choice first. The body's tray is looked up in the
    // ticket when "same as body" has no word of its own there.
    if (!word && inputSlot == kSameAsBody)
        word = entry.convert(kInputSlotTable, entry.ticket(keyword::kInputSlot));
    entry.write(key::kInputSlot, word);
}

void SaveCoverMedia(const NumberedEntry& entry, StringView tray)
{
    // A cover names its tray directly, so there is no body tray to fall back on; a slot that is
    // not among the trays gives the fallback media.
    const TrayInfoItem& media = FindTray(entry, tray, kUnknownTray);
    flSaveMediaTypeCoverPageArgument(entry, media);
    flSaveMediaWeightCoverPageArgument(entry, media);
    flSaveMediaColorCoverPageArgument(entry, media);
    flSaveMediaPrePunchedCoverPageArgument(entry, media);
    flSaveMedia2ndSideCoverPageArgument(entry, media);
}

void SaveRowMedia(const NumberedEntry& entry, StringView printType, StringView inputSlot)
{
    // The body's tray steps in when the row follows the body and no tray has that slot name. Any
    // other slot that is not found counts as unknown.
    const TrayInfoItem& otherwise = inputSlot == kSameAsBody ? entry.inputs().bodyTray : kUnknownTray;
    // An unknown print type discards the tray even if its slot exists, so all five items get their
    // fallbacks.
    const TrayInfoItem& media =
        IsKnownPrintType(printType) ? FindTray(entry, inputSlot, otherwise) : kUnknownTray;
    flSaveMediaType(entry, media);
    flSaveMediaWeight(entry, media);
    flSaveMediaColor(entry, media);
    flSaveMediaPrePunched(entry, media);
    flSaveMedia2ndSide(entry, media);
}

void flSaveStapleCoverPageArgument(const NumberedEntry& entry)
{
    // A cover has no staple setting of its own, so it is passed off as a row that follows the
    // body.
    SaveFinishing(entry, kStapling, kSameAsBody);
}

void flSaveStapleArgument(const NumberedEntry& entry, StringView printType, StringView staple)
{
    if (!IsKnownPrintType(printType))
        entry.write(kStapling.item, kNotSet);
    else if (entry.inputs().rowsSwitchStapling || staple == kSameAsBody)
        SaveFinishing(entry, kStapling, staple);
    else
        entry.write(kStapling.item, entry.convert(kStapling.bodyOption, staple));
}

void flSaveHolePunchCoverPageArgument(const NumberedEntry& entry)
{
    SaveFinishing(entry, kPunching, kSameAsBody);
}

void flSaveHolePunchArgument(const NumberedEntry& entry, StringView punch)
{
    // Unlike stapling, this has no case for an option named by the row: a setting other than "same
    // as body", "On" or "Off" yields no word.
    SaveFinishing(entry, kPunching, punch);
}

void flSaveFinishStapling(const NumberedEntry& entry, StringView finishStapling)
{
    entry.write(key::kFinishStapling, entry.convert(kFinishStaplingTable, finishStapling));
}

} // namespace folioset
