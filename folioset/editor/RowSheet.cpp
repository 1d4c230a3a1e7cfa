/*
 * Works out what an exception row's sheets look like in the preview. Punching and stapling share
 * the same steps, with a constant for each naming the row's fields and the options that can be
 * drawn. The option is chosen from the row, the body or the list, then turned into a code.
 */
#include "folioset/editor/RowSheet.h"

#include "core/ppd/FeatureCodes.h"
#include "core/ppd/Keywords.h"
#include "core/util/Strings.h"

namespace folioset {

namespace {

/// Punching or stapling, as the rows hold it.
struct Finishing {
    RowField value;
    RowField text;
    bool rowMayNameOption; ///< in place of "On"
    std::pair<StringView, std::int32_t> options[3];
};

constexpr Finishing kPunching{
    &FoliosetRow::punch,
    &FoliosetRow::punchText,
    false,
    {{u"2holes", kTwoHoles}, {u"3holes", kThreeHoles}, {u"4holes", kFourHoles}},
};
constexpr Finishing kStapling{
    &FoliosetRow::staple,
    &FoliosetRow::stapleText,
    true,
    {{u"1StapleLeft", kOneStapleLeft}, {u"1StapleRight", kOneStapleRight}, {u"2Staples", kTwoStaples}},
};

// Picks the option in this order: the same as the body, "On", then an option the row names itself.
// With the body's stapling off, a row set to "On" takes the list's option, say 1StapleLeft; with a
// body at 2Staples the same row gets 2Staples and the list's option is ignored.
OptionalText ChosenOption(const Finishing& finishing, const FoliosetRow& row, const FoliosetRow& body,
                          OptionalText listOption)
{
    const bool bodyIsOff = CFStringEqualTo(body.*finishing.text, choice::kOff);
    // Being the same as the body is read from the value, while "On" and "Off" are read from the
    // text.
    if (CFStringEqualTo(row.*finishing.value, kSameAsBody))
        return bodyIsOff ? OptionalText() : OptionalText(body.*finishing.value);
    if (CFStringEqualTo(row.*finishing.text, choice::kOn))
        return bodyIsOff ? listOption : OptionalText(body.*finishing.value);
    // Applies to stapling alone. Text that is neither "On" nor "Off" means that the value itself
    // is the option, such as 1StapleRight.
    if (finishing.rowMayNameOption && !CFStringEqualTo(row.*finishing.text, choice::kOff))
        return row.*finishing.value;
    return std::nullopt;
}

/// 0 for none that the preview can show.
std::int32_t OptionCode(const Finishing& finishing, const FoliosetRow& row, const FoliosetRow& body,
                        OptionalText listOption)
{
    const OptionalText chosen = ChosenOption(finishing, row, body, listOption);
    for (const auto& [keyword, code] : finishing.options) {
        if (CFStringEqualTo(chosen, keyword))
            return code;
    }
    // Reached for no finishing and also for an option outside the table, so the sheet is drawn
    // without holes or staples in both cases.
    return 0;
}

} // namespace

RowSheet SheetOfRow(const FoliosetRow& row, const FoliosetRow& body, OptionalText listPunchOption,
                    OptionalText listStapleOption)
{
    // Stands in for the sides only. The blank-page test below reads the row's own type, so a row
    // that follows the body is not drawn as blank.
    const FoliosetRow& sides = CFStringEqualTo(row.printType, kSameAsBody) ? body : row;
    const std::int32_t holes = OptionCode(kPunching, row, body, listPunchOption);
    const std::int32_t staples = OptionCode(kStapling, row, body, listStapleOption);
    return {
        .duplex = CFStringEqualTo(sides.printType, choice::kDouble),
        .punch = holes != 0,
        .punchOption = holes,
        .staple = staples != 0,
        .stapleOption = staples,
        .blankPage = CFStringEqualTo(row.printType, kBlank),
    };
}

} // namespace folioset
