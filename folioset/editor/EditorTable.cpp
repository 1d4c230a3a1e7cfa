/*
 * Builds the table that gives each control of the editor's window its kind and, for some, the
 * ticket key it stands for. The editor's control set is made from this table, and bListEditEntry
 * searches the same rows, so a key added here is recognised there as well. Rows made by Label have
 * no record.
 */
#include "folioset/editor/EditorTable.h"

#include <algorithm>

namespace folioset::editor {

namespace {

using Kind = ControlKind;

// Only for text that needs no record. The labels that share the enable flag of another control,
// such as kPrintTypeLabel, are written out in full, because that flag is stored in their record.
constexpr ControlTableEntry Label(std::int32_t controlID)
{
    return {.controlID = controlID, .kind = Kind::StaticText, .hasRecord = false};
}

constexpr ControlTableEntry kRows[] = {
    Label(kNameLabel),
    {kNameField, Kind::EditText, key::kListName},
    {kPunchButton, Kind::PushButton, key::kPunchOption},
    {kPunchSummary, Kind::StaticText},
    {kStapleButton, Kind::PushButton, key::kStapleOption},
    {kStapleSummary, Kind::StaticText},
    {kRowBrowser, Kind::DataBrowser},
    {kUpButton, Kind::PushButton},
    {kDownButton, Kind::PushButton},
    {kAddButton, Kind::PushButton},
    {kDeleteButton, Kind::PushButton},
    {kSpareButton, Kind::PushButton},

    {kPreviewGroup, Kind::GroupBox},
    {kPreviewCaption, Kind::StaticText},
    Label(kPreviewLabel),
    Label(kPreviewNote),
    {kPreviewPicture, Kind::Picture},

    {kSettingGroup, Kind::GroupBox},
    Label(kPageLabel),
    {kPageField, Kind::EditText, key::kPageNumber},
    Label(kPageHint),
    {kPrintTypeLabel, Kind::StaticText},
    {kPrintTypePopup, Kind::PopupButton, key::kPrintType},
    {kTrayLabel, Kind::StaticText},
    {kTrayPopup, Kind::PopupButton, key::kInputSlot},
    {kPunchLabel, Kind::StaticText},
    {kPunchPopup, Kind::PopupButton, key::kPunchSet},
    {kIndexPrintBox, Kind::CheckBox},
    {kTabPositionPopup, Kind::PopupButton},
    {kTextOnTabBox, Kind::CheckBox},
    {kTabPaperButton, Kind::PushButton},
    {kStapleLabel, Kind::StaticText},
    {kStaplePopup, Kind::PopupButton, key::kStapleSet},
    {kFinishStaplingBox, Kind::CheckBox, key::kFinishStapling},
    {kConstraintsBox, Kind::CheckBox, u"FL-Constraints"},

    {kOKButton, Kind::PushButton},
    {kCancelButton, Kind::PushButton},
    {kNoteIcon, Kind::Icon},
    Label(kNoteText),
};

} // namespace

// The header's extern declaration gives this table external linkage; a constexpr variable without
// it would be local to this file.
constexpr ControlTable kControlTable = kRows;

} // namespace folioset::editor

namespace folioset {

bool bListEditEntry(StringView key)
{
    // The empty key is turned away first, as it would otherwise match the rows without a key, such
    // as kOKButton.
    return !key.empty() && std::ranges::count(editor::kControlTable, key, &ControlTableEntry::key) > 0;
}

} // namespace folioset
