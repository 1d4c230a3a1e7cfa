/*
 * Numbers the controls of the list editor's window and declares the table built from them. The
 * numbers fall into four ranges: from 3000 the list and its rows, from 3100 the preview, from 3200
 * the settings of the selected row, and from 3300 the closing buttons and the note. Code finds the
 * controls in the window by these numbers, so they have to agree with the window's own.
 */
#pragma once

#include "core/ui/ControlTable.h"
#include "folioset/Keys.h"

namespace folioset::editor {

// The controls of the window "ListEdit".
inline constexpr std::int32_t kNameLabel = 3000;
// When the list is saved, its name is read from this field in the window.
inline constexpr std::int32_t kNameField = 3001;
inline constexpr std::int32_t kPunchButton = 3002;
inline constexpr std::int32_t kPunchSummary = 3003;
inline constexpr std::int32_t kStapleButton = 3004;
inline constexpr std::int32_t kStapleSummary = 3005;
// Items count from 1: item n stands for index n - 1 of the current rows.
inline constexpr std::int32_t kRowBrowser = 3006;
inline constexpr std::int32_t kUpButton = 3007;
inline constexpr std::int32_t kDownButton = 3008;
inline constexpr std::int32_t kAddButton = 3009;
inline constexpr std::int32_t kDeleteButton = 3010;
inline constexpr std::int32_t kSpareButton = 3011;

inline constexpr std::int32_t kPreviewGroup = 3100;
inline constexpr std::int32_t kPreviewCaption = 3101;
inline constexpr std::int32_t kPreviewLabel = 3102;
inline constexpr std::int32_t kPreviewNote = 3103;
inline constexpr std::int32_t kPreviewPicture = 3104;

// Enabled only while an exception row is selected.
inline constexpr std::int32_t kSettingGroup = 3200;
inline constexpr std::int32_t kPageLabel = 3201;
inline constexpr std::int32_t kPageField = 3202;
inline constexpr std::int32_t kPageHint = 3203;
inline constexpr std::int32_t kPrintTypeLabel = 3204;
inline constexpr std::int32_t kPrintTypePopup = 3205;
inline constexpr std::int32_t kTrayLabel = 3206;
inline constexpr std::int32_t kTrayPopup = 3207;
inline constexpr std::int32_t kPunchLabel = 3208;
inline constexpr std::int32_t kPunchPopup = 3209;
// The three controls after this one take over its enable flag when the editor's record is created.
inline constexpr std::int32_t kIndexPrintBox = 3210;
inline constexpr std::int32_t kTabPositionPopup = 3211;
inline constexpr std::int32_t kTextOnTabBox = 3212;
inline constexpr std::int32_t kTabPaperButton = 3213;
inline constexpr std::int32_t kStapleLabel = 3214;
inline constexpr std::int32_t kStaplePopup = 3215;
// Unlike the popups above, a change here does not redraw the preview.
inline constexpr std::int32_t kFinishStaplingBox = 3216;
inline constexpr std::int32_t kConstraintsBox = 3217;

inline constexpr std::int32_t kOKButton = 3300;
inline constexpr std::int32_t kCancelButton = 3301;
inline constexpr std::int32_t kNoteIcon = 3302;
inline constexpr std::int32_t kNoteText = 3303;

extern const ControlTable kControlTable;

} // namespace folioset::editor

namespace folioset {

/// Whether a control of the list editor has that ticket key, to the letter.
bool bListEditEntry(StringView key);

} // namespace folioset
