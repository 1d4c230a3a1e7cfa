#pragma once

#include "folioset/editor/EditorData.h"

// Between the selected row, the controls that show its settings, and the ticket, where the constraint passes
// look for them.

namespace folioset::editor {

/// The controls that each stand for one setting of a row.
inline constexpr std::array kSettingControls{kPrintTypePopup, kTrayPopup, kStaplePopup, kFinishStaplingBox,
                                             kPunchPopup};

/// Shows the selected exception row in the controls and writes them into the ticket. Nothing for a body row.
void vListEdit1MDlgUpdateItems(ListEdit1MDlgData&);
/// Empties the page field, shows the PPD's defaults and disables the area. The row stays as it is.
void vDefaultAndDisableForSettingArea(ListEdit1MDlgData&);
void SetToJobTicketValueAtSettingPart(ListEdit1MDlgData&);

/// Gives the row the choice that the control's record holds. False, with the row unchanged, when there is
/// none.
bool TakeSetting(const ListEdit1MDlgData&, std::int32_t controlID, FoliosetRow&);
/// Gives the selected row the finish stapling that the constraints have left in the ticket.
void vListEdit1MDlgUpdateFLFinishStapling(ListEdit1MDlgData&);

void ShowPageText(ListEdit1MDlgData&, StringView);
void ShowCaption(const ListEdit1MDlgData&, StringView);

} // namespace folioset::editor
