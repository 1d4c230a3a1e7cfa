#pragma once

#include "folioset/shared/DetailView.h"

// The lines of the tray list. Each tray has a block of them: a heading, a label and a value for each of its
// attributes, and a rule. An item's id is 100 times its tray's index plus its place in the block.

namespace folioset::shared {

/// The lines to show, from the top.
std::vector<platform::ItemID> TrayListItems(const DetailViewData&);
/// None for an item that names no line.
std::optional<String> TrayListText(const DetailViewData&, platform::ItemID);

} // namespace folioset::shared
