#pragma once

#include "platform/printing/PrintJob.h"

namespace platform {

inline constexpr const char* kPageSizeOption = "PageSize";

/// A sheet, upright, in points.
struct Paper {
    String keyword; ///< the choice of "PageSize" that asks for it
    String name;    ///< for the user
    double width = 0;
    double length = 0;
};

/// Takes a keyword of the PPD, "Custom.WxH" with an optional unit, or a standard name such as
/// "iso_a4_210x297mm". A standard size that the PPD lacks is a custom one, if the printer takes those.
std::optional<Paper> findPaper(ppd_file_t&, const std::string& name);
std::optional<Paper> defaultPaper(ppd_file_t&);

/// Makes it the paper of the document and of the destination.
void setPaper(const PrintJob&, const Paper&);
/// Brings the page format's adjusted rectangle into line with its paper and orientation.
void adjustPaperRect(const Ticket& pageFormat);

} // namespace platform
