#pragma once

#include "folioset/PluginContext.h"

namespace folioset {

/// Switches every numbered job key of `target` off, then, while per-page settings are on, writes the covers
/// and the current list's rows. The list's punch and staple options come from its own table entry.
void SaveJobKeys(FoliosetPluginContext&, const Dictionary& target);

} // namespace folioset
