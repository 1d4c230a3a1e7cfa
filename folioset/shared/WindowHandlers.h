#pragma once

#include "core/util/Types.h"

// While a pane is open, the windows that belong above the Print dialog are brought back in front of it when
// it is shown or activated again. `subDialogs` are the plug-in's own, from back to front; those that are gone
// are passed over. The core's windows follow them.

namespace folioset::shared {

using namespace core;

struct WindowHandlers {
    InstalledHandler expand;
    InstalledHandler activated;
};

using WindowEventHandler = std::function<Status(const Event&)>;

/// Installs a pane's two handlers on its dialog's window.
WindowHandlers InstallWindowHandlers(PrintSession, WindowEventHandler expand, WindowEventHandler activated);

// What those two do. Each leaves the event to the next handler.
/// `front` remembers which window was in front when the dialog hid.
Status HandleWindowExpand(const Event&, Window& front, std::vector<Window> subDialogs, PrintSession);
Status HandleWindowActivated(std::vector<Window> subDialogs, PrintSession);

} // namespace folioset::shared
