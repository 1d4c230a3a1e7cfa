#pragma once

#include "host/Extension.h"

#include <span>

namespace host {

/// Fills the list with what the extensions say about their settings now, each under its pane's title.
void fillSummary(const platform::Control& list, std::span<Extension* const>);

} // namespace host
