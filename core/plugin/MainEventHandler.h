#pragma once

#include "core/plugin/Context.h"

namespace core {

/// Sees the events of the Print dialog's window, of its two buttons and of the frame's controls. It consumes
/// only those that must not take effect, such as a Print that the plug-in refuses.
Status PDECoreMainEventHandler(PDECoreContext&, const Event&);

/// Installs it on the window and its two buttons.
void InstallDialogHandlers(PDECoreContext&);
InstalledHandler InstallHitHandler(PDECoreContext&, const Control&);

} // namespace core
