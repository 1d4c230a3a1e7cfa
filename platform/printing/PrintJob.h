#pragma once

#include "platform/printing/Ppd.h"
#include "platform/printing/PrintSession.h"
#include "platform/printing/Ticket.h"

namespace platform {

/// The host's side of a print session: owns the printer's parsed PPD and the two tickets.
class PrintJob {
public:
    /// Starts with one upright copy on the PPD's default paper, and with the defaults of the PPD's group
    /// "General" in the PPD dictionary. Null, with the reason, when the printer's PPD cannot be read.
    static std::unique_ptr<PrintJob> create(Printer, std::string& reason);
    ~PrintJob();
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    PrintSession session() const { return m_session; }
    const Printer& printer() const { return m_printer; }
    ppd_file_t& ppd() const { return *m_ppd; }
    const Ticket& printSettings() const { return m_printSettings; }
    const Ticket& pageFormat() const { return m_pageFormat; }
    Dictionary ppdDictionary() const;

    /// Both tickets as one property list: a dictionary of their items under their session keys.
    Dictionary savedTickets() const;
    /// Lays saved tickets over the job's (the PPD dictionary key by key) and marks their choices in the
    /// PPD. False, and no change, when the value is not of that form.
    bool applyTickets(const Value& saved);
    /// Sets a job option as `lp -o` would: the standard ones become their ticket items, any other an entry
    /// of the PPD dictionary, marked in the PPD. False for a standard option with an unusable value.
    bool applyOption(StringView name, StringView value);
    /// The way back, for the scheduler: the PPD dictionary, and the standard options that the tickets' items
    /// stand for.
    std::map<std::string, std::string> jobOptions() const;

private:
    PrintJob(Printer, OwnedPpd);

    Printer m_printer;
    OwnedPpd m_ppd;
    Ticket m_printSettings;
    Ticket m_pageFormat;
    PrintSession m_session;
};

} // namespace platform
