#pragma once

#include "core/plugin/Context.h"

namespace core {

inline constexpr std::uint8_t kRestoringSync = 1;

/// Moves the settings between the plug-in, the ticket and the user's preference file: into the plug-in for
/// kRestoringSync, out of it for any other value.
Status PDECoreOnSync(PDECoreContext&, PrintSession, std::uint8_t reinitialize);

} // namespace core
