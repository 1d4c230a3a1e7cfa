#pragma once

#include "core/plugin/PluginVTable.h"

// The two layouts of the pane, of which the customization picks one.

namespace cover {

inline constexpr core::StringView kCoverNib = u"Cover";

/// Two tabs: the covers, and transparency interleaving.
const core::PDEPluginVTable& CoverMain1MPQueryInterface();
/// The covers alone.
const core::PDEPluginVTable& CoverMain2MPQueryInterface();

} // namespace cover
