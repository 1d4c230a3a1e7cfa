#pragma once

#include "core/util/Types.h"

// The maker's own item of the print settings, in which another component of the driver keeps its settings:
// a dictionary of models, each a dictionary of queues. PDECoreGetModelDictionary gives a dialog's own.

namespace core {

/// A model's queues; none when the ticket has no such entry.
std::optional<Dictionary> FindQueuesInTicket(StringView modelKey, PrintSession);

} // namespace core
