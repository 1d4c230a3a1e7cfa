#pragma once

#include "platform/toolbox/Window.h"

// What a person would see, in the terms of a scenario. docs/scenarios.md tells the forms of the texts.

namespace host {

/// The front window's control of that id; of several, the one that is showing. Throws Error for none.
platform::Control findInFrontWindow(platform::ControlID);

/// What the control shows, on one line.
std::string shownText(const platform::Control&);

/// The message and the explanation of the alert in front; none when no alert is up.
std::optional<std::string> alertText();

} // namespace host
