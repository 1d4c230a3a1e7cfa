#pragma once

#include "core/ui/ControlTable.h"
#include "folioset/Keys.h"

namespace folioset {

/// Which control of the pane, the list editor or an option dialog shows which key. They all hand this one
/// table to the hide rule and the constraint passes.
extern const KeyTable SetupPPDKeyTableFoliosetMain1M;

} // namespace folioset
