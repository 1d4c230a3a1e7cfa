#pragma once

#include "folioset/editor/EditorData.h"

// The checks of the name field at OK. Each blocks in an alert when it fails, and puts the focus into the
// field.

namespace folioset::editor {

bool CheckNameKeepsItsRules(const ListEdit1MDlgData&);
/// Case does not tell names apart. A list that is being edited may keep its own.
bool CheckNameIsFree(const ListEdit1MDlgData&);

} // namespace folioset::editor
