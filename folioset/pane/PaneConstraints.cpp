/*
 * Defines the table that ties setting keys to controls, for the pane, the list editor and the two
 * option dialogs alike. A row names a key, the control that shows it and, where there are any, the
 * labels or buttons that belong to that control.
 */
#include "folioset/pane/PaneConstraints.h"

#include "folioset/dialogs/OptionControls.h"
#include "folioset/editor/EditorTable.h"
#include "folioset/pane/PaneControls.h"

#include <iterator>

namespace folioset {

namespace {

constexpr std::int32_t stRelatedListNameStaticText[] = {editor::kNameLabel};
// Two entries, as the page field has a label and a hint.
constexpr std::int32_t stRelatedEditPageNumStaticText[] = {editor::kPageLabel, editor::kPageHint};
constexpr std::int32_t stRelatedPrintTypeStaticText[] = {editor::kPrintTypeLabel};
constexpr std::int32_t stRelatedPaperSorceStaticText[] = {editor::kTrayLabel};
constexpr std::int32_t stRelatedHolePunchStaticText[] = {editor::kPunchLabel};
// The companion here is a button and not a label.
constexpr std::int32_t stRelatedTextOnTabButton[] = {editor::kTabPaperButton};
constexpr std::int32_t stRelatedStapleStaticText[] = {editor::kStapleLabel};
// The same label as for the staple popup, so both the popup and the finish stapling box count it
// as theirs.
constexpr std::int32_t stRelatedFinishStaplingStaticText[] = {editor::kStapleLabel};
constexpr std::int32_t stRelatedStapleOptionStaticText[] = {kStapleControls.label};
constexpr std::int32_t stRelatedPunchOptionStaticText[] = {kPunchControls.label};

constexpr std::size_t iCountSetupPPDKeyTableFoliosetMain1M = 17;
// A key may have several rows: the punch and staple options each appear once for the pane's hidden
// popup and once for the option dialog. Rows without a third member have no companion controls.
constexpr SetupPPDKeyTableEntry kKeys[] = {
    {key::kSetting, pane::kSwitch},
    {key::kPunchOption, pane::kPunchPopup},
    {key::kStapleOption, pane::kStaplePopup},

    {key::kListName, editor::kNameField, stRelatedListNameStaticText},
    {key::kPageNumber, editor::kPageField, stRelatedEditPageNumStaticText},
    {key::kPrintType, editor::kPrintTypePopup, stRelatedPrintTypeStaticText},
    {key::kInputSlot, editor::kTrayPopup, stRelatedPaperSorceStaticText},
    {key::kPunchSet, editor::kPunchPopup, stRelatedHolePunchStaticText},
    {key::kIndexPrint, editor::kIndexPrintBox},
    {key::kTabPosition, editor::kTabPositionPopup},
    {key::kTextOnTab, editor::kTextOnTabBox, stRelatedTextOnTabButton},
    {key::kStapleSet, editor::kStaplePopup, stRelatedStapleStaticText},
    {key::kFinishStapling, editor::kFinishStaplingBox, stRelatedFinishStaplingStaticText},

    {key::kStapleOption, kStapleControls.popup, stRelatedStapleOptionStaticText},
    {key::kStapleOff, kStapleControls.offSwitch},
    {key::kPunchOption, kPunchControls.popup, stRelatedPunchOptionStaticText},
    {key::kPunchOff, kPunchControls.offSwitch},
};
// Three rows for the pane, ten for the editor and four for the option dialogs make 17. A new row
// needs the count raised too, or the build stops here.
static_assert(iCountSetupPPDKeyTableFoliosetMain1M == std::size(kKeys),
              "iCountSetupPPDKeyTableFoliosetMain1M must count the rows of SetupPPDKeyTableFoliosetMain1M");

} // namespace

// A constexpr object would normally be visible in this file only. The extern declaration in the
// header gives it external linkage, so that header must stay included.
constexpr KeyTable SetupPPDKeyTableFoliosetMain1M = kKeys;

} // namespace folioset
