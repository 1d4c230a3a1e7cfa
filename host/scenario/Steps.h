#pragma once

#include "host/PrintDialog.h"

namespace host {

/// Performs the step that a line of a scenario holds; see docs/scenarios.md. Throws Error when it fails.
/// A step that opens a modal window returns when that has closed.
void performStep(std::string_view line, const PrintDialog&);

} // namespace host
