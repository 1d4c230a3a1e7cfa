#pragma once

#include "core/device/DeviceViewData.h"

// Asking the printer which options are fitted. Both block.

namespace core {

/// Whether the queue's printer is on the network, answers, and passes the model check.
bool DeviceViewEnableToAccess(const DeviceViewData&);

/// Acquires the choice of every option that the list has shown, or of none, and shows the outcome.
void DeviceViewRefreshOptionInfo(DeviceViewData&);

} // namespace core
