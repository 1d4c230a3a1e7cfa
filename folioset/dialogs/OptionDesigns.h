/*
 * Declares the three designs, which must outlive the dialogs because each dialog keeps a reference
 * to its design.
 */
#pragma once

#include "folioset/dialogs/OptionDialog.h"

namespace folioset {

extern const OptionDialogDesign kStapleDesign;
extern const OptionDialogDesign kPunchDesign;
extern const OptionDialogDesign kIndexDesign;

} // namespace folioset
