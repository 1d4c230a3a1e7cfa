#pragma once

#include "core/util/Types.h"
#include "platform/toolbox/DataBrowser.h"

// The tray lists have no selection for the arrow keys to move, so the keys scroll them.

namespace core {

inline constexpr std::int32_t kFoliosetTrayListID = 2001;
inline constexpr std::int32_t kCoverTrayListID = 2901;

bool IsTrayList(const Control&);

// One step of scrolling, in pixels. It ends at the edge when it comes close to it.
int ScrolledBack(int position);
int ScrolledForward(int position, int end);

/// Takes an arrow key when the list has a scroll bar in its direction, and leaves any other.
Status PDECoreDataBrowserKeybordEvent(const platform::DataBrowser&, char16_t character);

} // namespace core
