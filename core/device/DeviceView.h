#pragma once

#include "core/device/DeviceViewData.h"

// The device information window: the printer's name, trays, picture and installable options.

namespace core {

/// Shows the window, then blocks while it finds out whether the printer can be asked. kFailed when it is
/// open already.
Status DeviceViewOpenWindowArgument(DeviceViewData&, PrintSession);
/// Also applies the picture rules, which may write into the ticket.
void DeviceViewUpdateWindow(DeviceViewData&);
bool DeviceViewIsWindowOpen(const DeviceViewData&);

/// Closes the version window, too, and forgets what was acquired. Each window's end runs the update step.
void DeviceViewCloseWindow(DeviceViewData&);
/// The same without the update step, for a dialog that is going away.
void DeviceViewFinalize(DeviceViewData&);

} // namespace core
