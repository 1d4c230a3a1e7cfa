#pragma once

#include "folioset/pane/PaneData.h"

namespace folioset::pane {

/// The change callback of all the pane's controls. Blocks while it has the editor or an alert up.
void FoliosetMain1MOnChangedItem(FoliosetMain1M&, PDEControlData&);

/// Handles the clicks on Up and Down. Of two in a row that each say they end a double click, the second is
/// consumed.
Status FoliosetMain1MControlHitEvent(FoliosetMain1M&, const Event&);

/// The first of the ten default names that no list has.
std::optional<String> FoliosetMain1MGetNewListNameArgument(const FoliosetPluginContext&);

} // namespace folioset::pane
