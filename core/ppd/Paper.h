#pragma once

#include "core/ppd/Option.h"
#include "core/ppd/TicketItems.h"

namespace core {

Result<String> GetDocumentPaperName(PrintSession);
/// The name that the user's custom paper list has for the id, else the id. Without a Preferences folder the
/// id comes with the status that says so.
Result<String> GetCustomPaperNameFromPlist(StringView paperID);
/// The document's paper as a person would name it.
std::optional<String> CopyDocumentPaperNameArgument(PrintSession);

/// The option "PageSize" of the session's PPD, or null.
std::unique_ptr<PPDUIOption> CreatePageSizeOption(PrintSession);
/// The keyword of the first choice of "PageSize" that has the rectangle's size.
std::optional<String> PPDPaperSizeFindAdjustedPMRect(const PPDUIOption& pageSize, const PaperRect&,
                                                     std::int32_t orientation);
bool IsCustomPaperSizeWithinRange(PrintSession, const PaperRect&, std::int32_t orientation);
bool IsCustomPaper(PrintSession, OptionalText keyword, std::optional<PaperRect>, std::int32_t orientation,
                   bool matchBySize);
bool IsWidePaper(PrintSession, StringView keyword);

/// Tells the printer, under "SupportPageSize", which sort of paper the job is on.
Status UpdateSupportPageSizeArgument(PrintSession);

} // namespace core
