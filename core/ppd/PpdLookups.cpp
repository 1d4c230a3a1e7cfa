/*
 * Reads facts out of the parsed PPD and hands them on as strings, dictionaries and arrays. The
 * lookups by keyword build a PPDUIOption for the one call and ask it for the answer. The
 * installable options and the constraints are copied into collections that are meant to be read
 * together: one tells what is installed, the other what that forbids.
 * PPDUIOptionDefaultCheckDictionary is different in that it changes marks in the PPD, working down
 * through groups and subgroups.
 */
#include "core/ppd/PpdLookups.h"

#include "core/ppd/Session.h"
#include "core/util/Strings.h"

#include <algorithm>
#include <strings.h>

namespace core {

namespace {

// Serves both to fetch the group and to leave it out when defaults are marked again, so the two
// uses stay in agreement.
constexpr std::string_view kInstallableGroup = "InstallableOptions";
/// Marking it unmarks the page size, and the other way round.
constexpr const char* kPageRegionOption = "PageRegion";

std::optional<String> FromAscii(std::string_view bytes)
{
    return platform::decode(bytes, platform::Encoding::Ascii);
}

/// An option without a marked choice differs from its default, too.
bool MarkDefaultAgain(ppd_file_t& ppd, ppd_option_t& option)
{
    const ppd_choice_t* marked = ppdFindMarkedChoice(&ppd, option.keyword);
    const ppd_choice_t* usual = ppdFindChoice(&option, option.defchoice);
    // The two pointers can be compared because libcups returns choices from the option's own
    // storage. A default that names no choice leaves the option as it is.
    if (!usual || marked == usual)
        return false;
    platform::markChoice(ppd, option.keyword, usual->choice);
    return true;
}

/// Each subgroup is a group of its own, passed over only for its own name.
bool MarkDefaultsAgain(const Dictionary& choices, ppd_file_t& ppd, const ppd_group_t& group)
{
    bool changed = false;
    if (group.name != kInstallableGroup && group.name != platform::kGeneralGroup) {
        for (ppd_option_t& option : platform::optionsOf(group)) {
            // Passed over, as libcups passes over it when it marks the defaults.
            if (strcasecmp(option.keyword, kPageRegionOption) == 0)
                continue;
            // The dictionary is asked first, so an option that it contains keeps its mark whatever
            // the default is.
            if (!choices.contains(platform::fromUtf8(option.keyword)) && MarkDefaultAgain(ppd, option))
                changed = true;
        }
    }
    for (const ppd_group_t& subgroup : platform::subgroupsOf(group)) {
        // The call stands in the condition by itself, not behind a test of changed, so that later
        // subgroups are still handled once one has changed.
        if (MarkDefaultsAgain(choices, ppd, subgroup))
            changed = true;
    }
    return changed;
}

} // namespace

// The temporary option lasts until the return statement is done, and the result is returned by
// value.
std::optional<String> PDECustomGetPPDDefaultItem(StringView keyword, ppd_file_t* ppd)
{
    return PPDUIOptionGetDefaultKey(CreatePPDUIOptionWithCFKey(ppd, keyword).get());
}

std::optional<String> PDECustomGetPPDAliasItem(StringView keyword, OptionalText choice, ppd_file_t* ppd)
{
    const std::unique_ptr<PPDUIOption> option = CreatePPDUIOptionWithCFKey(ppd, keyword);
    if (!option)
        return std::nullopt;
    // Unlike in the option's own searches, the first match wins.
    for (const PPDUIOptionItem& item : option->items) {
        // The first match ends the search even if it has no alias. None can therefore mean either
        // a missing choice or a choice without display text.
        if (CFStringEqualTo(item.key, choice))
            return item.alias;
    }
    return std::nullopt;
}

std::optional<String> PDECustomGetPPDAliasKey(StringView keyword, ppd_file_t* ppd)
{
    return PPDUIOptionGetSelfAlias(CreatePPDUIOptionWithCFKey(ppd, keyword).get());
}

std::optional<String> PDECustomGetPPDKeyItemByIndex(StringView keyword, int index, ppd_file_t* ppd)
{
    return PPDUIOptionIndexToKey(CreatePPDUIOptionWithCFKey(ppd, keyword).get(), index);
}

std::optional<String> PDECustomGetJobTicketPPDDictByValue(StringView keyword, ppd_file_t* ppd, int index)
{
    // An index of -1 becomes 0, while one past the last choice stays as it is and gives none.
    return PDECustomGetPPDKeyItemByIndex(keyword, std::max(index, 0), ppd);
}

std::optional<String> CreateNickNameCFStringFromPPDArgument(PrintSession session)
{
    const PPDReference ppd = GetPPDReference(session);
    if (!ppd || !ppd->nickname)
        return std::nullopt;
    return platform::decode(ppd->nickname, platform::Encoding::Utf8);
}

// The span does not own the options, so it must not be kept longer than the PPD.
std::span<ppd_option_t> InstallableOptions(ppd_file_t* ppd)
{
    return ppd ? platform::optionsOfGroup(*ppd, kInstallableGroup) : std::span<ppd_option_t>();
}

std::optional<Dictionary> CreatePPDInstallableOptionDict(ppd_file_t* ppd)
{
    const std::span<ppd_option_t> options = InstallableOptions(ppd);
    if (options.empty())
        return std::nullopt;

    const Dictionary installed;
    for (const ppd_option_t& option : options) {
        // The mark takes precedence over the default, so the dictionary follows what is currently
        // marked in the PPD. It is a snapshot: a mark changed later does not show in it.
        const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword);
        if (const std::optional<String> keyword = FromAscii(option.keyword))
            installed.set(*keyword, FromAscii(marked ? marked->choice : option.defchoice));
    }
    return installed;
}

std::optional<Array> CreatePPDConstraintsArray(ppd_file_t* ppd)
{
    // No constraints and no PPD look the same to the caller, who can put an empty array in place
    // of either.
    if (!ppd || platform::constraintsOf(*ppd).empty())
        return std::nullopt;

    const Array constraints;
    for (const ppd_const_t& constraint : platform::constraintsOf(*ppd)) {
        const Dictionary fields;
        fields.set(kConstraintOption1, FromAscii(constraint.option1));
        fields.set(kConstraintChoice1, FromAscii(constraint.choice1));
        fields.set(kConstraintOption2, FromAscii(constraint.option2));
        fields.set(kConstraintChoice2, FromAscii(constraint.choice2));
        constraints.append(fields);
    }
    return constraints;
}

bool PPDUIOptionDefaultCheckDictionary(const Dictionary& choices, ppd_file_t* ppd)
{
    if (!ppd)
        return false;
    bool changed = false;
    for (const ppd_group_t& group : platform::groupsOf(*ppd)) {
        if (MarkDefaultsAgain(choices, *ppd, group))
            changed = true;
    }
    return changed;
}

} // namespace core
