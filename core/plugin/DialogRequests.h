#pragma once

#include "core/util/Types.h"

// What the core sends to the Print dialog's window.

namespace core {

/// Tells every extension of the dialog that one of them refused Print or Preview.
inline constexpr FourCC kPrintRefusedCommand = "PCan"_cc;

inline constexpr platform::EventType kResizeRequestEvent{"prnt"_cc, "rqsz"_cc};
inline constexpr platform::EventParameter<std::uint32_t> kPaneHeightParameter{"pdeh"_cc};

/// Sends kPrintRefusedCommand, and returns what its handlers answered.
Status PDECoreSendCancelEventToWindow(PrintSession);
/// Asks the printing system, which need not comply, for another height of the pane.
Status PDECoreResizePDEArgument(std::uint32_t height, PrintSession);

} // namespace core
