/*
 * Gives the pane's controls their numbers and lists them in the table from which the pane's
 * ControlSet is built. The change callback and the constraint table use the same numbers.
 */
#pragma once

#include "core/ui/ControlTable.h"
#include "folioset/Keys.h"

#include <array>

// The controls of the window "Folioset1M".

namespace folioset::pane {

// These numbers have to agree with the control IDs in the nib, or the binding would not find its
// controls.
inline constexpr std::int32_t kSwitch = 1000;
inline constexpr std::int32_t kListBrowser = 1001;
inline constexpr std::int32_t kUpButton = 1002;
inline constexpr std::int32_t kDownButton = 1003;
inline constexpr std::int32_t kNewButton = 1004;
inline constexpr std::int32_t kDeleteButton = 1005;
inline constexpr std::int32_t kEditButton = 1006;

// Hidden: they carry the current list's name and options into the ticket.
inline constexpr std::int32_t kNameField = 1007;
inline constexpr std::int32_t kPunchPopup = 1200;
inline constexpr std::int32_t kStaplePopup = 1201;

// A third member is the key under which the control's value is kept. The browser and the buttons
// have none, since they only act on the lists.
inline constexpr auto kControlTable = std::to_array<ControlTableEntry>({
    {kSwitch, ControlKind::CheckBox, key::kSetting},
    {kListBrowser, ControlKind::DataBrowser},
    {kUpButton, ControlKind::PushButton},
    {kDownButton, ControlKind::PushButton},
    {kNewButton, ControlKind::PushButton},
    {kDeleteButton, ControlKind::PushButton},
    {kEditButton, ControlKind::PushButton},
    {kNameField, ControlKind::EditText, u"FoliosetListName"},
    {kPunchPopup, ControlKind::PopupButton, key::kPunchOption},
    {kStaplePopup, ControlKind::PopupButton, key::kStapleOption},
});

} // namespace folioset::pane
