#pragma once

#include "core/util/Types.h"

#include <set>

// Removing what is kept for print queues that no longer exist.

namespace core {

using PrintQueueList = std::set<String, std::less<>>;

/// Removes a model's preference files and entries of the ticket's private item, but those of the installed
/// queues and of the session's own. Removes nothing when the installed queues cannot be listed.
void CleanJobticketAndPlistArgument(StringView modelKey, PrintSession);

/// Removes the user's files named PREFIX.QUEUE.EXTENSION whose queue is not in the list.
void CleanPreferenceFolder(StringView prefix, const PrintQueueList&);
void DeletePrintQueueList(std::optional<PrintQueueList>&);

} // namespace core
