#pragma once

#include "core/util/Types.h"
#include "platform/printing/Ppd.h"

namespace core {

/// The PPD's product without the parentheses around it; none when it is missing or not ASCII.
std::optional<String> CreateProductNameCFStringFromPPD(const ppd_file_t*);

} // namespace core
