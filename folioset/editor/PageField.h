#pragma once

#include "folioset/editor/EditorData.h"

// The selected row takes whatever is typed into the page field, and cannot be left, moved or saved until its
// pages pass the checks. A check that fails blocks in an alert, then sends the user back to the row.

namespace folioset::editor {

/// Copies the field into the selected row.
void ListEdit1MDlgTextChange(ListEdit1MDlgData&);

/// Checks the selected row if its pages may have changed, and shows them in their shortest form.
/// kBadArgument when they fail.
Status ListEdit1MDlgEditPageNumber(ListEdit1MDlgData&);
/// Whether Up, Down, Add or OK may act. A body row needs no check.
bool bRecheckPageNumber(ListEdit1MDlgData&);
/// The same check as a handler of clicks on those buttons, which consumes the click when it fails.
Status ListEdit1MDlgControlClickEvent(ListEdit1MDlgData&, const Control& button);

/// The check of a row that has just been deselected. Selects it again when it fails.
void CheckRowBeingLeft(ListEdit1MDlgData&, ItemID);

} // namespace folioset::editor
