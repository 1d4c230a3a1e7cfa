#pragma once

#include "folioset/PluginContext.h"

// Checks the exception rows against those rules of the rule list whose target is a key of the list editor.
// Without a rule table neither check does anything.

namespace folioset {

/// Marks anew, in all lists, the rows that break a rule and the lists that have such a row.
void oFLCstUpdateUIConstraintsFullArgument(FoliosetPluginContext&);

/// Marks the current list's rows anew, and records in each the value-change rules that it breaks. It may
/// set the list's own mark, but only the full check clears that.
void oFLCstUpdateUIConstraintsArgument(FoliosetPluginContext&);

} // namespace folioset
