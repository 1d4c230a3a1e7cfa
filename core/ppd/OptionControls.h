#pragma once

#include "core/ppd/Option.h"
#include "platform/toolbox/Menu.h"

// Showing a PPD option in a control.

namespace core {

/// One item for each choice. The popup's value is left to the caller.
void RebuildPopupMenuWithPPDOption(const Control& popup, const PPDUIOption&);
void SetPopupMenuDefaultWithPPDOption(const Control& popup, const PPDUIOption&);
void SetCheckBoxDefaultWithPPDOption(const Control& checkbox, const PPDUIOption&);

/// Disables the choices that the PPD forbids with the options that are installed.
void DisableMenuItemsWithInstallableOption(const platform::Menu&, const PPDUIOption&, PrintSession);

} // namespace core
