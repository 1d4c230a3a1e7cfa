#pragma once

#include "folioset/editor/EditorData.h"

namespace folioset::editor {

/// Loads the selected row, applies the constraints and brings everything shown up to date. When another
/// dialog has written the preference file, it cancels the editor instead.
Status ListEdit1MDlgUpdate(ListEdit1MDlgData&, const Window&);

/// Enables what the selection and the printer's equipment allow.
void UpdateAvailability(ListEdit1MDlgData&);

} // namespace folioset::editor
