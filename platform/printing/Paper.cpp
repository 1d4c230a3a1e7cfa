#include "platform/printing/PaperPrivate.h"
#include "platform/printing/TicketKeys.h"

#include <cups/pwg.h>

#include <cmath>

namespace platform {

namespace {

using namespace ticket_key;

constexpr double kPwgUnitsPerInch = 2540;
/// PPDs round their sizes to whole points, some up and some down.
constexpr double kSizeTolerance = 1.5;

bool isCustom(const ppd_size_t& size)
{
    return std::string_view(size.name) == kCustomChoice;
}

Paper listedPaper(ppd_file_t& ppd, const ppd_size_t& size)
{
    const ppd_choice_t* choice = ppdFindChoice(ppdFindOption(&ppd, kPageSizeOption), size.name);
    return {fromUtf8(size.name), fromUtf8(choice ? choice->text : size.name), size.width, size.length};
}

std::optional<Paper> ppdPaper(ppd_file_t& ppd, const std::string& name)
{
    const ppd_size_t* size = ppdPageSize(&ppd, name.c_str());
    if (!size || !(size->width > 0 && size->length > 0) || !std::isfinite(size->width + size->length))
        return std::nullopt;
    if (!isCustom(*size))
        return listedPaper(ppd, *size);
    return Paper{fromUtf8(name), fromUtf8(name), size->width, size->length};
}

const pwg_media_t* standardMedia(const std::string& name)
{
    for (const auto lookUp : {pwgMediaForPWG, pwgMediaForLegacy, pwgMediaForPPD}) {
        if (const pwg_media_t* media = lookUp(name.c_str()))
            return media;
    }
    return nullptr;
}

std::optional<Paper> standardPaper(ppd_file_t& ppd, const std::string& name)
{
    const pwg_media_t* media = standardMedia(name);
    if (!media)
        return std::nullopt;
    const long width = std::lround(media->width * kPointsPerInch / kPwgUnitsPerInch);
    const long length = std::lround(media->length * kPointsPerInch / kPwgUnitsPerInch);

    for (const ppd_size_t& size : sizesOf(ppd)) {
        if (!isCustom(size) && std::abs(size.width - width) < kSizeTolerance
            && std::abs(size.length - length) < kSizeTolerance)
            return listedPaper(ppd, size);
    }
    std::optional<Paper> paper =
        ppdPaper(ppd, "Custom." + std::to_string(width) + "x" + std::to_string(length));
    if (paper)
        paper->name = fromUtf8(media->ppd ? media->ppd : name);
    return paper;
}

Dictionary paperInfo(const Paper& paper)
{
    const Ticket info;
    info.set(kPaperName, paper.name);
    info.set(kPpdPaperName, paper.keyword);
    info.setRect(kUnadjustedPaperRect, {.bottom = paper.length, .right = paper.width});
    return info.items();
}

} // namespace

std::optional<Paper> findPaper(ppd_file_t& ppd, const std::string& name)
{
    // Without dimensions it would stand for whichever custom size was looked up last.
    if (equalIgnoringCase(fromUtf8(name), fromUtf8(kCustomChoice)))
        return std::nullopt;
    const std::optional<Paper> paper = ppdPaper(ppd, name);
    return paper ? paper : standardPaper(ppd, name);
}

std::optional<Paper> defaultPaper(ppd_file_t& ppd)
{
    const ppd_option_t* option = ppdFindOption(&ppd, kPageSizeOption);
    if (std::optional<Paper> paper = option ? findPaper(ppd, option->defchoice) : std::nullopt)
        return paper;
    for (const ppd_size_t& size : sizesOf(ppd)) {
        if (!isCustom(size))
            return listedPaper(ppd, size);
    }
    return std::nullopt;
}

void setPaper(const PrintJob& job, const Paper& paper)
{
    job.printSettings().set(kPaperInfoTicket, paperInfo(paper));
    job.pageFormat().set(kPaperInfoTicket, paperInfo(paper));
    // The rectangles are in points, whatever a saved ticket's were in.
    job.pageFormat().set(kHorizontalResolution, kPointsPerInch);
    job.pageFormat().set(kVerticalResolution, kPointsPerInch);
    adjustPaperRect(job.pageFormat());

    job.ppdDictionary().set(fromUtf8(kPageSizeOption), paper.keyword);
    markChoice(job.ppd(), kPageSizeOption, toUtf8(paper.keyword));
}

void adjustPaperRect(const Ticket& pageFormat)
{
    const Ticket info = pageFormat.nested(kPaperInfoTicket).value_or(Ticket());
    const Result<PaperRect> upright = info.rect(kUnadjustedPaperRect);
    if (!upright)
        return;
    const PaperRect turned{upright->left, upright->top, upright->right, upright->bottom};
    const bool isTurned = isLandscape(pageFormat.int32(kOrientation).value_or(kPortrait));
    info.setRect(kAdjustedPaperRect, isTurned ? turned : *upright);
}

} // namespace platform
