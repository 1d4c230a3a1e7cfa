#pragma once

#include <filesystem>
#include <memory>
#include <span>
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

/// The group of the job's own settings, where libcups also puts every option that is in no group.
inline constexpr std::string_view kGeneralGroup = "General";
/// The choice and the size that libcups adds for values that the user types, such as "Custom.300x400".
inline constexpr const char* kCustomChoice = "Custom";

struct PpdCloser {
    void operator()(ppd_file_t* ppd) const { ppdClose(ppd); }
};
using OwnedPpd = std::unique_ptr<ppd_file_t, PpdCloser>;

/// Parses a PPD and marks its defaults. Its language encoding says how libcups hands out its display
/// texts, which is UTF-8. Null, with the reason, when the file cannot be read.
OwnedPpd loadPpd(const std::filesystem::path& file, std::string& reason);

/// The arrays of a parsed PPD, which libcups keeps as a pointer and a count.
std::span<ppd_group_t> groupsOf(const ppd_file_t&);
std::span<ppd_size_t> sizesOf(const ppd_file_t&);
std::span<ppd_const_t> constraintsOf(const ppd_file_t&);
std::span<ppd_option_t> optionsOf(const ppd_group_t&);
std::span<ppd_group_t> subgroupsOf(const ppd_group_t&);
std::span<ppd_choice_t> choicesOf(const ppd_option_t&);

/// The options of the group with exactly that name; empty when there is no such group.
std::span<ppd_option_t> optionsOfGroup(const ppd_file_t&, std::string_view groupName);

/// Ignores case, and finds a choice "Custom" also under "_Custom", as libcups renames it. Null for none.
ppd_choice_t* findChoice(ppd_file_t&, const std::string& keyword, const std::string& choice);
/// Does nothing for a choice that the PPD lacks or that is marked already.
void markChoice(ppd_file_t&, const std::string& keyword, const std::string& choice);

} // namespace platform
