#pragma once

#include "core/util/Types.h"

namespace core {

/// Takes the PPD's own options out of the ticket, once, and leaves the ticket as it was before and after in
/// two files of the temporary folder. What remains is what the driver's components have added.
Status PDECoreCompactDictionary(PrintSession);

} // namespace core
