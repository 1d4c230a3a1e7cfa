#pragma once

#include "core/ui/CoreDialog.h"

// The small sub-dialogs. Staple and Punch choose the current list's own two options: OK changes the list's
// entry in the list table, and either way the ticket's key ends on the choice that the list has.

namespace folioset {

const core::CoreDialogVTable& Staple1MDlgQueryInterface();
const core::CoreDialogVTable& Punch1MDlgQueryInterface();
const core::CoreDialogVTable& Index1MDlgQueryInterface();

} // namespace folioset
