#pragma once

#include "host/PrintDialog.h"

namespace host {

struct StepFailure {
    int line = 0;
    std::string message;
};

/// Further steps, each a whole line, for what a test must do in the middle of a scenario.
using OwnSteps = std::map<std::string_view, std::function<void()>>;

/// Shows the dialog and plays a scenario's text on it, up to the first step that fails. Blocks until no
/// modal window is left; the dialog itself stays as the scenario left it.
std::optional<StepFailure> play(std::string_view scenario, PrintDialog&, const OwnSteps& = {});

} // namespace host
