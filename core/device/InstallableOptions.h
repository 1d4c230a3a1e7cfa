#pragma once

#include "core/device/DeviceViewData.h"

// The units that a printer can be fitted with, as the PPD and the last refresh know them.

namespace core {

std::span<ppd_option_t> DeviceViewGetPpdOptionGroup(ppd_file_t*);
/// Null for a keyword of any other group.
ppd_option_t* FindInstallableOption(ppd_file_t*, StringView keyword);

/// Makes the view's option keys and an empty state for each; kFailed when the PPD has no such options.
Status DeviceViewCreateInstallableOptionGroup(DeviceViewData&);

/// The acquired choice, else the PPD's default; none for a key that is no installable option.
std::optional<String> DeviceViewGetInstallableOptionValueArgument(StringView key, PrintSession);
/// The same, else the key's value in the ticket.
std::optional<String> DeviceViewGetValueArgument(StringView key, PrintSession);

} // namespace core
