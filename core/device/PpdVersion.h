#pragma once

#include "core/util/Types.h"

// libcups does not keep a PPD's file version, so it is read from the file.

namespace core {

/// What follows the pattern in the first line of the PPD that holds it; none when that is 256 bytes or more.
std::optional<std::string> GetppdLineArgument(std::string_view pattern, PrintSession);

std::optional<String> GetPpdVersionArgument(PrintSession);

} // namespace core
