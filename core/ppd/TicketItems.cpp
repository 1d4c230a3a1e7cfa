/*
 * Reads single items from the two tickets of a print session, the print settings and the page
 * format. The session getters fetch their ticket anew and hand it to Read, which passes on the
 * failure of a missing ticket, so a caller gets one result for both steps. Paper descriptions are
 * nested tickets reached the same way, and their rectangles go through InPoints, which in turn
 * needs the resolution from the page format. The only data held here is a constant table of
 * defaults.
 */
#include "core/ppd/TicketItems.h"

#include "core/util/Numbers.h"
#include "core/util/System.h"

namespace core {

namespace {

using namespace platform::ticket_key;
using platform::Ticket;

struct PMTicketDefaultEntry {
    StringView key;
    std::int32_t value;
};

constexpr std::int32_t kEndOfDefaults = -1;
constexpr int iNumOfPmDefault = 3;
constexpr PMTicketDefaultEntry stPmDefault[iNumOfPmDefault] = {
    {kLayoutRows, 1},
    {kLayoutColumns, 1},
    {u"", kEndOfDefaults},
};

/// Reads an item, or passes on why there is no ticket to read it from.
template <typename T>
Result<T> Read(const Result<Ticket>& ticket, Result<T> (Ticket::*reader)(StringView) const, StringView key)
{
    if (!ticket)
        return ticket.failure();
    return (*ticket.*reader)(key);
}

Result<Ticket> PageFormat(PrintSession session)
{
    return GetTicket(session, kPageFormatTicket);
}

Result<Ticket> DestinationPaperInfo(PrintSession session)
{
    // This failure carries a success status, so a caller has to test the result itself; the status
    // alone would look like a value had been read.
    if (GetSystemVersion() < kSystem10_4)
        return Failure{kNoError};
    return Read(GetPrintSettings(session), &Ticket::nested, kPaperInfoTicket);
}

Result<PaperRect> InPoints(PrintSession session, Result<PaperRect> rect)
{
    // The horizontal resolution scales all four sides. A failed reading counts as 0, and the test
    // below keeps that from becoming a divisor. At a resolution of 600, a side of 1200 becomes
    // twice kPointsPerInch.
    const double resolution = GetDocumentResolution(session, true).value_or(0);
    if (rect && resolution > 0) {
        for (double* side : {&rect->top, &rect->left, &rect->bottom, &rect->right})
            *side = *side * platform::kPointsPerInch / resolution;
    }
    return rect;
}

Result<std::int32_t> ReadAsInteger(const Result<Ticket>& ticket, StringView key)
{
    // The integer reading comes first and the boolean one only when it fails, so the failure a
    // caller sees is that of the boolean reading.
    if (const Result<std::int32_t> number = Read(ticket, &Ticket::int32, key))
        return number;
    const Result<bool> flag = Read(ticket, &Ticket::boolean, key);
    if (!flag)
        return flag.failure();
    return *flag ? 1 : 0;
}

} // namespace

bool IsDocumentUseFitToPage(PrintSession session)
{
    // The version test comes first, so older systems do not touch the ticket. An unreadable
    // mapping counts as 0.
    return GetSystemVersion() >= kSystem10_4
           && Read(GetPrintSettings(session), &Ticket::int32, kPageToPaperMapping).value_or(0)
                  == platform::kScaleToFit;
}

Result<String> GetDestinationPaperName(PrintSession session)
{
    return Read(DestinationPaperInfo(session), &Ticket::string, kPaperName);
}

Result<PaperRect> GetDestinationPaperSize(PrintSession session)
{
    return InPoints(session, Read(DestinationPaperInfo(session), &Ticket::rect, kUnadjustedPaperRect));
}

Result<Ticket> GetDocumentPaperInfo(PrintSession session)
{
    return Read(PageFormat(session), &Ticket::nested, kPaperInfoTicket);
}

Result<PaperRect> GetDocumentPaperRect(PrintSession session)
{
    return InPoints(session, Read(GetDocumentPaperInfo(session), &Ticket::rect, kAdjustedPaperRect));
}

Result<double> GetDocumentResolution(PrintSession session, bool horizontal)
{
    const Result<double> resolution =
        Read(PageFormat(session), &Ticket::real, horizontal ? kHorizontalResolution : kVerticalResolution);
    // A resolution of the wrong type is reported as a missing ticket; other failures pass through
    // unchanged.
    if (resolution.status() == platform::kTicketItemMistyped)
        return Failure{kNoTicket};
    return resolution;
}

Result<std::int32_t> GetDocumentOrientation(PrintSession session)
{
    return Read(PageFormat(session), &Ticket::int32, kOrientation);
}

Reading GetNupFaces(PrintSession session)
{
    const Result<Ticket> settings = GetPrintSettings(session);
    const Result<bool> isOn = Read(settings, &Ticket::boolean, kLayoutNUp);
    // Both "switched off" and "unreadable" give 1 page, and only the status tells them apart.
    if (!isOn.value_or(false))
        return {1, isOn.status()};

    // Using the ticket without a test is allowed here, because isOn could not be true without one.
    // The product is taken in 64 bits, since two 32-bit numbers can overflow, and is then limited:
    // 2 rows and 3 columns give 6.
    const std::int64_t rows = settings->int32(kLayoutRows).value_or(1);
    const Result<std::int32_t> columns = settings->int32(kLayoutColumns);
    return {Saturated(rows * columns.value_or(1)), columns.status()};
}

Reading GetNupLayout(PrintSession session)
{
    const Result<std::int32_t> direction = Read(GetPrintSettings(session), &Ticket::int32, kLayoutDirection);
    return {direction.value_or(platform::kLeftRightTopBottom), direction.status()};
}

Result<std::int32_t> GetBorderType(PrintSession session)
{
    const Result<Ticket> settings = GetPrintSettings(session);
    // With a ticket at hand, a border that is off or unreadable gives kFailed. Without one, Read
    // below reports the ticket's own failure.
    if (settings && !settings->boolean(kBorder).value_or(false))
        return Failure{kFailed};
    return Read(settings, &Ticket::int32, kBorderType);
}

Result<std::int32_t> GetNumberOfCopies(PrintSession session)
{
    return Read(GetPrintSettings(session), &Ticket::int32, kCopies);
}

Result<std::int32_t> PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(PrintSession session, StringView key)
{
    return ReadAsInteger(GetPrintSettings(session), key);
}

Result<std::int32_t> PDECustomGetJobTicketSInt32DictPMPageFormatRef(PrintSession session, StringView key)
{
    return ReadAsInteger(PageFormat(session), key);
}

std::optional<std::int32_t> bGetPMTicketDefault(StringView key)
{
    for (const PMTicketDefaultEntry& entry : stPmDefault) {
        // The closing row is passed over by its value before keys are compared, so a default of -1
        // could not be found in this table.
        if (entry.value != kEndOfDefaults && entry.key == key)
            return entry.value;
    }
    return std::nullopt;
}

} // namespace core
