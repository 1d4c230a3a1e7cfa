#pragma once

#include "folioset/editor/EditorData.h"

namespace folioset::editor {

/// The change callback of all the editor's controls. OK and Cancel act through their commands.
void ListEdit1MDlgOnChangedItem(ListEdit1MDlgData&, PDEControlData&);

} // namespace folioset::editor
