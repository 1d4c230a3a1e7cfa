/*
 * Reaches the host's tickets and parsed PPD through values stored in the print session. A missing
 * session value becomes an empty one, which then yields no handle or no bytes. Tickets report this
 * as kNoTicket, the PPD as a null reference.
 */
#include "core/ppd/Session.h"

#include "platform/printing/TicketKeys.h"

#include <cstring>

namespace core {

namespace {

Value SessionData(PrintSession session, StringView key)
{
    return session.data(key).value_or(Value());
}

} // namespace

Result<platform::Ticket> GetTicket(PrintSession session, StringView ticketKey)
{
    const std::optional<platform::Ticket::Handle> handle = SessionData(session, ticketKey).int32();
    if (const auto ticket = handle ? platform::Ticket::fromHandle(*handle) : std::nullopt)
        return *ticket;
    return Failure{kNoTicket};
}

Result<platform::Ticket> GetPrintSettings(PrintSession session)
{
    return GetTicket(session, platform::ticket_key::kPrintSettingsTicket);
}

std::optional<PPDDict> GetPPDDict(PrintSession session)
{
    const Result<platform::Ticket> settings = GetPrintSettings(session);
    return settings ? settings->ppdDictionary() : std::nullopt;
}

PPDReference GetPPDReference(PrintSession session)
{
    const std::optional<platform::Data> bytes =
        SessionData(session, platform::ticket_key::kPpdReference).data();
    void* address = nullptr;
    // The session holds the bytes of the pointer itself, not a copy of the PPD. They are copied
    // out because a byte buffer need not be aligned for a pointer. Too few bytes leave the address
    // null.
    if (bytes && bytes->size() >= sizeof address)
        std::memcpy(&address, bytes->data(), sizeof address);
    return PPDReference(static_cast<ppd_file_t*>(address));
}

// Runs whenever a PPDReference ends. References to the same PPD overlap, so releasing it here
// would leave the others dangling.
void FreePPDReference(ppd_file_t*) {}

void DeletePPDReferenceInSession(PrintSession) {}

} // namespace core
