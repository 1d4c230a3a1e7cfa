#pragma once

#include <filesystem>
#include <memory>
#include <string>

// libcups marks its whole PPD interface deprecated and offers nothing in its place for a dialog's needs.
// Include this header instead of <cups/ppd.h>.
// clang-format off
#include <cups/cups.h>
#pragma push_macro("_CUPS_DEPRECATED_1_6_MSG")
#undef _CUPS_DEPRECATED_1_6_MSG
#define _CUPS_DEPRECATED_1_6_MSG(message) _CUPS_PUBLIC
#include <cups/ppd.h>
#pragma pop_macro("_CUPS_DEPRECATED_1_6_MSG")
// clang-format on

namespace platform {

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using OwnedPpd = std::unique_ptr<ppd_file_t, PpdCloser>;

/// Parses a PPD and marks its defaults. Its language encoding says how libcups hands out its display
/// texts, which is UTF-8. Null, with the reason, when the file cannot be read.
OwnedPpd loadPpd(const std::filesystem::path& file, std::string& reason);

} // namespace platform
