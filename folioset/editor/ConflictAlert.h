#pragma once

#include "folioset/editor/EditorData.h"

namespace folioset::editor {

/// Blocks in an alert that lists the changes proposed for a conflicting row. Accepted, they are applied;
/// refused, the row's settings are locked while it stays selected. Returns whether the row can be edited.
bool OfferProposals(ListEdit1MDlgData&, ItemID);

} // namespace folioset::editor
