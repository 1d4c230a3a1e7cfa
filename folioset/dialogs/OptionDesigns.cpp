/*
 * Describes the Staple, Punch and Index dialogs as data for the one implementation in
 * OptionDialog. Each design joins a control table, a rule table and callbacks, and a dialog's
 * behaviour follows from which fields are set. Staple and Punch carry a list option and so work on
 * the current list's entry; Index has none and takes part in the preference file instead.
 */
#include "folioset/dialogs/OptionDesigns.h"

#include "core/ppd/Keywords.h"

namespace folioset {

namespace {

// All numbers come from the label's: for Staple, 4000, the popup is 4001, the off switch 4005 and
// the OK button 4100. The labels, the group box and the body text have no record, and only the
// popup and the off switch have a key, so those two alone are saved.
constexpr std::array<ControlTableEntry, 9> ListOptionTable(const OptionControls& id, StringView popupKey,
                                                           StringView offKey)
{
    return {{
        {.controlID = id.label, .kind = ControlKind::StaticText, .hasRecord = false},
        {id.popup, ControlKind::PopupButton, popupKey},
        {.controlID = id.bodyLabel, .kind = ControlKind::StaticText, .hasRecord = false},
        {.controlID = id.bodyGroup, .kind = ControlKind::GroupBox, .hasRecord = false},
        {.controlID = id.bodyText, .kind = ControlKind::StaticText, .hasRecord = false},
        {id.offSwitch, ControlKind::CheckBox, offKey},
        {id.okButton, ControlKind::PushButton},
        {id.cancelButton, ControlKind::PushButton},
        {id.defaultsButton, ControlKind::PushButton},
    }};
}

constexpr auto kStapleControlTable = ListOptionTable(kStapleControls, key::kStapleOption, key::kStapleOff);
constexpr auto kPunchControlTable = ListOptionTable(kPunchControls, key::kPunchOption, key::kPunchOff);
constexpr ControlTableEntry kIndexControlTable[] = {
    {kIndexControls.okButton, ControlKind::PushButton},
    {kIndexControls.cancelButton, ControlKind::PushButton},
    {kIndexControls.defaultsButton, ControlKind::PushButton},
};

// These tables hold nothing but the end mark, so the dialogs bring no built-in rules of their own.
// They stand before the designs because objects in one file are initialized from top to bottom.
const std::array cstDefinitionFoliosetStaple1M{EndRule()};
const std::array cstDefinitionFoliosetPunch1M{EndRule()};
const std::array cstDefinitionFoliosetIndex1M{EndRule()};

// The names differ for each dialog, but all stand for the same shared functions.
constexpr auto Staple1MDlgOnChangedItem = OptionDialogOnChangedItem;
constexpr auto Punch1MDlgOnChangedItem = OptionDialogOnChangedItem;
constexpr auto Index1MDlgOnChangedItem = OptionDialogOnChangedItem;
constexpr auto Staple1MDlgSetControlValues = OptionDialogSetControlValues;
constexpr auto Punch1MDlgSetControlValues = OptionDialogSetControlValues;

} // namespace

// The popup is saved under key::kStapleOption, while the body text shows the job's value for
// keyword::kStapleOption; the two must not be mixed up.
const OptionDialogDesign kStapleDesign{
    .group = u"Staple",
    .titleKey = u"Staple1M_Title",
    .controls = kStapleControlTable,
    .builtInRules = cstDefinitionFoliosetStaple1M,
    .onChangedItem = Staple1MDlgOnChangedItem,
    .listOption = ListOption{&FoliosetListEntry::stapleOption, kStapleControls, keyword::kStapleOption,
                             Staple1MDlgSetControlValues},
};

// Unlike Staple, which keeps the default of Keep, this design asks for Reset when loaded data
// lacks a key.
const OptionDialogDesign kPunchDesign{
    .group = u"Punch",
    .titleKey = u"Punch1M_Title",
    .controls = kPunchControlTable,
    .builtInRules = cstDefinitionFoliosetPunch1M,
    .onChangedItem = Punch1MDlgOnChangedItem,
    .listOption = ListOption{&FoliosetListEntry::punchOption, kPunchControls, keyword::kPunchOption,
                             Punch1MDlgSetControlValues},
    .ifAbsent = ControlSet::IfAbsent::Reset,
};

// Without a list option, the code that reads or writes a list's entry is skipped for this dialog.
const OptionDialogDesign kIndexDesign{
    .group = u"Index",
    .titleKey = u"Index1M_Title",
    .controls = kIndexControlTable,
    .builtInRules = cstDefinitionFoliosetIndex1M,
    .onChangedItem = Index1MDlgOnChangedItem,
    .usesPreferences = true,
};

} // namespace folioset
