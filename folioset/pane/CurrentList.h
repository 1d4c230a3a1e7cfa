#pragma once

#include "folioset/pane/PaneData.h"

// Which list the job gets, whether it gets one, and what can be done with the lists.

namespace folioset::pane {

/// Brings the list's name and options into the context and the pane's controls, and its options into the
/// ticket. An empty slot stands for no list, and takes the first list's options.
void MakeCurrent(FoliosetMain1M&, int slot);

/// Takes the switch's state into its record, the context and the ticket. Switched on, it also shows the
/// current list again, which a reset or a load has wiped from the controls.
void FollowSwitch(FoliosetMain1M&);

/// Enables what the switch, the lists and the selection allow. Without a list the switch goes off.
void FoliosetMain1MSetControlEnableDisable(FoliosetMain1M&);

} // namespace folioset::pane
