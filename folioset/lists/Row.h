#pragma once

#include "folioset/Keys.h"
#include "platform/toolbox/DataBrowser.h"

namespace folioset {

// Start pages that are no page.
inline constexpr std::int16_t kBodyStartPage = -1;
inline constexpr std::int16_t kNoStartPage = 0; ///< the page text is empty or does not parse
inline constexpr std::int16_t kNewRowPage = 10000;
inline constexpr std::int16_t kBodyEndPage = 10001;

/// One row of a list: some pages and how they differ from the body, or one of the two rows that stand for
/// the body itself. Each setting is a PPD choice keyword, with its display text beside it.
struct FoliosetRow {
    static constexpr std::size_t kMaxChangeRules = 30;

    bool used = true; ///< false only in the free row, which stands in where a list has none
    bool conflict = false;
    /// The positions in the rule table of the value-change rules that this row breaks.
    std::vector<std::size_t> changeRules;
    std::int16_t startPage = kNoStartPage;
    std::optional<String> pageText; ///< on a body row, its label

    std::optional<String> printTypeText;
    std::optional<String> inputSlotText;
    std::optional<String> stapleText;
    std::optional<String> finishStaplingText;
    std::optional<String> punchText;
    std::optional<String> textOnTabText;
    std::optional<String> indexPrintText;
    std::optional<String> tabPositionText;

    std::optional<String> printType;
    std::optional<String> inputSlot;
    std::optional<String> staple;
    std::optional<String> finishStapling;
    std::optional<String> punch;
    std::optional<String> textOnTab;
    std::optional<String> indexPrint;
    std::optional<String> tabPosition;

    bool isBody() const { return startPage == kBodyStartPage || startPage == kBodyEndPage; }
    bool isException() const { return used && !isBody(); }
};

using RowField = std::optional<String> FoliosetRow::*;

/// The rows of one list, and no free ones: the body-start row, at most `listMax` exception rows and the
/// body-end row. Empty for a slot without a list.
using RowBuffer = std::vector<FoliosetRow>;

/// The row that the editor's browser shows as that item; the free row for an item that the list lacks.
const FoliosetRow& RowOfItem(const RowBuffer&, platform::ItemID);

/// The first page that the text names, or kNoStartPage.
std::int16_t MyBrowserGetStartPage(OptionalText pageText);
/// What the body row of that start page shows in place of pages.
String BodyRowLabel(std::int16_t startPage);

} // namespace folioset
