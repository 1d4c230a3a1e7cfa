#pragma once

#include "core/plugin/PluginVTable.h"
#include "folioset/Keys.h"

namespace folioset {

inline constexpr StringView kPluginName = u"Folioset";

/// The plug-in's operations. Each is passed on to the pane; save, load and summary also to the sub-dialogs.
extern const PDEPluginVTable kFoliosetPluginVTable;

} // namespace folioset
