#pragma once

#include "core/preview/ImageFiles.h"
#include "folioset/Keys.h"

// The icons in the pane's and the editor's lists.

namespace folioset {

inline constexpr FourCC kFirstListIconType = 0x49434E96;
inline constexpr FourCC kLastListIconType = 0x49434E9D;

inline constexpr IconFile kBlankSheetIcon{u"fl/body_brank.icns", kFirstListIconType};
inline constexpr IconFile kSimplexIcon{u"fl/body_simplex.icns", 0x49434E97};
inline constexpr IconFile kDuplexIcon{u"fl/body_duplex.icns", 0x49434E98};
inline constexpr IconFile kConflictingListIcon{u"X_Hint_L.icns", 0x49434E9C};
inline constexpr IconFile kConflictingRowIcon{u"Warning.icns", kLastListIconType};

/// Registers the icon under the plug-in's signature. None for a type outside the range above, for a path of
/// more than 127 bytes, and for a file that cannot be read.
std::optional<platform::Icon> GetFLIconRefArgument(const IconFile&);

} // namespace folioset
