#pragma once

#include "core/device/DeviceViewData.h"

namespace core {

/// Makes the view's picture list anew from the customization's picture rules. On the way those may write
/// choices into the ticket, which later rules then see.
void ApplyPictureRules(DeviceViewData&);

} // namespace core
