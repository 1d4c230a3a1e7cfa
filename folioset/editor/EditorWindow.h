#pragma once

#include "folioset/editor/EditorData.h"

namespace folioset::editor {

/// Fills the window with the current list, or with a new one in its slot.
Status ListEdit1MDlgOpen(ListEdit1MDlgData&, const Window&, std::int32_t argument);
/// Unless OK closes it, puts the list back as it was before Open.
Status ListEdit1MDlgClose(ListEdit1MDlgData&, const Window&);

/// Every control to its default, then the list's name, if one is given, into its field.
void ListEdit1MDlgSetControlValues(ListEdit1MDlgData&, OptionalText name);

} // namespace folioset::editor
