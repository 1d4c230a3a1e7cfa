#pragma once

#include "folioset/editor/EditorData.h"

// The editor's row browser: one item for each row, of which one is always selected.

namespace folioset::editor {

inline constexpr std::uint32_t kOneRowSelected =
    DataBrowser::kSelectOnlyOne | DataBrowser::kNeverEmptySelection;

void ConnectRowBrowser(ListEdit1MDlgData&);
/// Shows the rows as they now stand and selects one. The row that was selected is not checked, since its item
/// may by now be another row's. Blocks in an alert when the new one has a conflict.
/// Returns whether the editor is still open.
bool ShowRows(ListEdit1MDlgData&, ItemID selection);
/// Scrolls to the row, on systems that can.
void RevealRow(const ListEdit1MDlgData&, ItemID);

} // namespace folioset::editor
