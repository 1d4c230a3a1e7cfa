#pragma once

#include "core/ppd/Option.h"

// Where constraints find what is selected just now.

namespace core {

/// What stands for a ticket item that is missing or no number.
inline constexpr std::int32_t kNoNumber = -1;

/// A number or boolean of the print settings, else of the page format.
std::optional<std::int32_t> GetTicketNumber(PrintSession, StringView key);

/// The keyword of the PPD option's marked choice, else of its default.
std::optional<String> cfGetPpdSelection(PrintSession, StringView keyword);

/// The choice of "PageSize" that the job is printed on, or the name of its custom paper.
std::optional<String> GetPaperNameByStandardTicketArgument(PrintSession);

/// The "MediaType" of a tray in the ticket's tray list.
std::optional<String> GetMediaTypeFromTrayListArgument(PrintSession, StringView tray);

/// The PPD dictionary's value; for a "PageSize" that it lacks, the document's.
std::optional<String> GetTicketChoice(PrintSession, StringView key);
/// The same, except that a tray named "MediaType" overrules the ticket's "MediaType".
std::optional<String> GetTicketOrTrayChoice(PrintSession, StringView key);

/// The index of the first choice with exactly that keyword. A null option has no choices.
std::optional<int> FindChoice(const PPDUIOption*, StringView keyword);

} // namespace core
