#pragma once

#include "platform/printing/PrintSession.h"
#include "platform/printing/Ticket.h"

// What stands behind session ids and ticket handles. Neither is ever given out twice.

namespace platform {

std::uint32_t openSession(Printer);
void closeSession(std::uint32_t id);
/// Stores the ticket's handle in the session's data under `key`. The handle lasts as long as the session.
void publishTicket(std::uint32_t sessionID, StringView key, const Ticket&);

} // namespace platform
