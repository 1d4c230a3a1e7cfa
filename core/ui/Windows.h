#pragma once

#include "core/util/Types.h"

namespace core {

inline constexpr StringView kCoreNib = u"Core";

/// The reference constant of a window that is being disposed, which window handlers leave alone.
inline constexpr FourCC kDisposingWindow = "Dsps"_cc;

/// A hidden window from the plug-in's bundle. The caller disposes it.
Result<Window> MyCreateWindowFromNib(StringView nibName, StringView windowName);
/// Moves all controls of a nib window into the pane.
Status EmbedControlsFromNib(StringView nibName, StringView windowName, const Control& userPane);
/// Marks the window as being disposed, disposes it and forgets it.
void DisposeWindow(Window&);

/// Centres the window on its parent's screen, a little above the middle.
void AutoAdjustWindowBounds(const Window&, const Window& parent);

/// Shows the wait window and the watch cursor before something that blocks, and takes them away after it.
Window WaitMessageStart(const Window& parent);
void WaitMessageEnd(const Window&);

} // namespace core
