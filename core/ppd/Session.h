#pragma once

#include "core/util/Types.h"
#include "platform/printing/Ppd.h"
#include "platform/printing/Ticket.h"

// The core's only road to the tickets and the parsed PPD, all of which the host owns.

namespace core {

inline constexpr Status kNoTicket = -30889;

/// By its session key: ticket_key::kPrintSettingsTicket or kPageFormatTicket.
Result<platform::Ticket> GetTicket(PrintSession, StringView ticketKey);
Result<platform::Ticket> GetPrintSettings(PrintSession);

/// The PPD dictionary of the print settings: option keywords to choice keywords.
using PPDDict = Dictionary;
std::optional<PPDDict> GetPPDDict(PrintSession);

/// Ends one use of the PPD. The host owns it, so there is nothing to give back.
void FreePPDReference(ppd_file_t*);
/// Ends a dialog's use of the PPD, in the same sense.
void DeletePPDReferenceInSession(PrintSession);

/// One use of the session's PPD. It converts to the pointer that libcups takes, null without a PPD.
class PPDReference {
public:
    explicit PPDReference(ppd_file_t* ppd)
        : m_ppd(ppd, &FreePPDReference)
    {
    }
    operator ppd_file_t*() const { return m_ppd.get(); }
    ppd_file_t* operator->() const { return m_ppd.get(); }

private:
    std::unique_ptr<ppd_file_t, void (*)(ppd_file_t*)> m_ppd;
};

PPDReference GetPPDReference(PrintSession);

} // namespace core
