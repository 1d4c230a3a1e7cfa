#pragma once

#include "core/ppd/Session.h"
#include "platform/printing/TicketKeys.h"

// The standard items of the print settings and the page format.

namespace core {

using platform::PaperRect;

/// A value that is usable whatever happened, and how the reading went.
struct Reading {
    std::int32_t value = 0;
    Status status = kNoError;
    bool ok() const { return status == kNoError; }
};

using platform::kLandscape;
using platform::kPortrait;
using platform::kReverseLandscape;
using platform::kReversePortrait;

constexpr bool IsPortrait(std::int32_t orientation)
{
    return orientation == kPortrait || orientation == kReversePortrait;
}
constexpr bool IsLandscape(std::int32_t orientation)
{
    return platform::isLandscape(orientation);
}

// Systems before 10.4 know no destination paper: there these give false, or no value with status 0.
bool IsDocumentUseFitToPage(PrintSession);
Result<String> GetDestinationPaperName(PrintSession);
Result<PaperRect> GetDestinationPaperSize(PrintSession);

/// The ticket, inside the page format, that describes the document's paper.
Result<platform::Ticket> GetDocumentPaperInfo(PrintSession);
/// In points.
Result<PaperRect> GetDocumentPaperRect(PrintSession);
Result<double> GetDocumentResolution(PrintSession, bool horizontal);
Result<std::int32_t> GetDocumentOrientation(PrintSession);
/// Pages per sheet; 1 for what cannot be read.
Reading GetNupFaces(PrintSession);
Reading GetNupLayout(PrintSession);
Result<std::int32_t> GetBorderType(PrintSession);
Result<std::int32_t> GetNumberOfCopies(PrintSession);

// Any item by its name, as a number; a boolean counts as 0 or 1.
Result<std::int32_t> PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(PrintSession, StringView key);
Result<std::int32_t> PDECustomGetJobTicketSInt32DictPMPageFormatRef(PrintSession, StringView key);
/// What an item stands for when the ticket lacks it.
std::optional<std::int32_t> bGetPMTicketDefault(StringView key);

} // namespace core
