#pragma once

#include "core/device/DeviceViewData.h"

// The window with the versions of the extension and the PPD, on top of the device information window.

namespace core {

/// Shows the window; the caller runs its modal loop. kFailed when the customization chooses no layout.
Status DeviceViewOpenVersionWindow(DeviceViewData&);
void DeviceViewUpdateVersionWindow(const DeviceViewData&);
void DeviceViewCloseVersionWindow(DeviceViewData&);
bool DeviceViewIsVersionWindowOpen(const DeviceViewData&);

} // namespace core
