#pragma once

#include "core/ppd/Option.h"

// The ticket's PPD dictionary: option keywords to choice keywords. It is what travels with the job.

namespace core {

/// The string under the key. "MediaType-" and a tray falls back to that tray's entry in the tray list.
std::optional<String> PDECustomGetJobTicketPPDDict(PrintSession, StringView key);
/// Whatever is under the key, the missing value included. Fails only without a ticket.
Result<Value> PDECustomGetJobTicketPPDDictRoot(PrintSession, StringView key);

/// A tray's dictionary in "TrayListSetting", where another part of the driver keeps the trays' media.
std::optional<Dictionary> GetTrayListEntry(PrintSession, StringView tray);

// All setters but the popup's also mark the choice in the PPD.
Status PDECustomSetJobTicketPPDDict(PrintSession, StringView key, StringView value);
void UpdateTicketWithPPDOption(PrintSession, const PPDUIOption*, int index);

// Each writes the choice that a control of its own kind shows, and makes it the option's current one.
void PDECustomSetJobTicketWithCheckboxArgument(StringView key, const Control&, PPDUIOption*, PrintSession);
void PDECustomSetJobTicketWithPopupButtonArgument(StringView key, const Control&, PPDUIOption*, PrintSession);
void PDECustomSetJobTicketWithRadioButtonArgument(StringView key, const Control&, PPDUIOption*, PrintSession);
/// Picks among those three by the control's kind. Other kinds, and the empty key, write nothing.
void WriteControlToTicket(StringView key, const Control&, PPDUIOption*, PrintSession);

/// Adds the installable options that the dictionary lacks.
Status PDECustomSetJobTicketPPDDictInstallOption(PrintSession);

/// Stores a value of 256 bytes or more (its first 2048 at most) in numbered pieces beside its key, and
/// removes those again.
void MyTicketSetDivideValueArgumet(const Dictionary&, StringView key, StringView value);
void MyTicketClearDivideValueArgumet(const Dictionary&, StringView key);

} // namespace core
