#pragma once

#include "core/plugin/PluginVTable.h"
#include "folioset/Keys.h"

namespace folioset {

/// The pane "1M": the per-page settings switch, and the lists with their buttons.
const PDEPluginVTable& FoliosetMain1MQueryInterface();

} // namespace folioset
