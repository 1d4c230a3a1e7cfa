#pragma once

#include "core/ui/ControlTable.h"

namespace core {

/// What a constraint pass works on: one pane or sub-dialog.
struct ConstraintScope {
    ControlTable controls; ///< the working copy, whose rows carry their options
    KeyTable keys;
    Window window;
    PrintSession session;
};

} // namespace core
