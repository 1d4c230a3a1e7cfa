#pragma once

#include "core/ppd/Option.h"

// Single facts from the PPD. Each gives none without a PPD, or for an option that it lacks.

namespace core {

/// The default choice's keyword; the first choice's when the default names none.
std::optional<String> PDECustomGetPPDDefaultItem(StringView keyword, ppd_file_t*);
/// A choice's display text.
std::optional<String> PDECustomGetPPDAliasItem(StringView keyword, OptionalText choice, ppd_file_t*);
/// The option's own display text.
std::optional<String> PDECustomGetPPDAliasKey(StringView keyword, ppd_file_t*);
std::optional<String> PDECustomGetPPDKeyItemByIndex(StringView keyword, int index, ppd_file_t*);
/// The same, but a negative index gives the first choice.
std::optional<String> PDECustomGetJobTicketPPDDictByValue(StringView keyword, ppd_file_t*, int index);

std::optional<String> CreateNickNameCFStringFromPPDArgument(PrintSession);

/// The options of the group "InstallableOptions".
std::span<ppd_option_t> InstallableOptions(ppd_file_t*);
/// Their keywords with the marked, else the default, choices.
std::optional<Dictionary> CreatePPDInstallableOptionDict(ppd_file_t*);

/// A dictionary for each of the PPD's constraints, with the keys below.
std::optional<Array> CreatePPDConstraintsArray(ppd_file_t*);
inline constexpr StringView kConstraintOption1 = u"option1";
inline constexpr StringView kConstraintChoice1 = u"choice1";
inline constexpr StringView kConstraintOption2 = u"option2";
inline constexpr StringView kConstraintChoice2 = u"choice2";

/// Marks the default again for every option that the dictionary lacks, marked or not, outside the groups
/// "General" and "InstallableOptions"; a subgroup counts as a group. True when that changed a mark.
bool PPDUIOptionDefaultCheckDictionary(const Dictionary&, ppd_file_t*);

} // namespace core
