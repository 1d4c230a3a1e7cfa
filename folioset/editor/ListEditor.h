#pragma once

#include "core/ui/CoreDialog.h"
#include "folioset/Keys.h"

namespace folioset {

/// The sub-dialog in which the user makes or changes a list. Whoever opens it first sets the context's
/// `currentList`, `editExistingList` and `editListName`. OK saves the list; any other end leaves its slot as
/// it was. Its save into the ticket, open or not, writes the job keys.
const CoreDialogVTable& ListEdit1MDlgQueryInterface();

} // namespace folioset
