#pragma once

#include "folioset/pane/PaneData.h"

namespace folioset::pane {

/// Handlers on the Print dialog that keep the sub-dialogs in front of it, and that pick up another dialog's
/// changes when the user comes back to it.
shared::WindowHandlers WatchDialogWindow(FoliosetMain1M&);

} // namespace folioset::pane
