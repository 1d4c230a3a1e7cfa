#include "platform/printing/Ppd.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

template <typename T>
std::span<T> spanOf(T* first, int count)
{
    return {first, static_cast<std::size_t>(count)};
}

std::string lastPpdError()
{
    const int systemError = errno;
    int line = 0;
    const ppd_status_t status = ppdLastError(&line);
    if (status == PPD_FILE_OPEN_ERROR)
        return std::strerror(systemError);
    return ppdErrorString(status) + (line > 0 ? " on line " + std::to_string(line) : "");
}

} // namespace

OwnedPpd loadPpd(const std::filesystem::path& file, std::string& reason)
{
    OwnedPpd ppd(ppdOpenFile(file.c_str()));
    if (!ppd) {
        const std::string error = lastPpdError();
        reason = "cannot read " + file.string() + ": " + error;
        return nullptr;
    }

    // libcups converts every PPD's texts to UTF-8, but says so only for one that names its encoding.
    if (!ppd->lang_encoding)
        ppd->lang_encoding = strdup("UTF-8");
    ppdMarkDefaults(ppd.get());
    return ppd;
}

std::span<ppd_group_t> groupsOf(const ppd_file_t& ppd)
{
    return spanOf(ppd.groups, ppd.num_groups);
}

std::span<ppd_size_t> sizesOf(const ppd_file_t& ppd)
{
    return spanOf(ppd.sizes, ppd.num_sizes);
}

std::span<ppd_const_t> constraintsOf(const ppd_file_t& ppd)
{
    return spanOf(ppd.consts, ppd.num_consts);
}

std::span<ppd_option_t> optionsOf(const ppd_group_t& group)
{
    return spanOf(group.options, group.num_options);
}

std::span<ppd_group_t> subgroupsOf(const ppd_group_t& group)
{
    return spanOf(group.subgroups, group.num_subgroups);
}

std::span<ppd_choice_t> choicesOf(const ppd_option_t& option)
{
    return spanOf(option.choices, option.num_choices);
}

std::span<ppd_option_t> optionsOfGroup(const ppd_file_t& ppd, std::string_view groupName)
{
    for (const ppd_group_t& group : groupsOf(ppd)) {
        if (group.name == groupName)
            return optionsOf(group);
    }
    return {};
}

ppd_choice_t* findChoice(ppd_file_t& ppd, const std::string& keyword, const std::string& choice)
{
    ppd_option_t* option = ppdFindOption(&ppd, keyword.c_str());
    ppd_choice_t* renamed =
        strcasecmp(choice.c_str(), kCustomChoice) == 0 ? ppdFindChoice(option, "_Custom") : nullptr;
    return renamed ? renamed : ppdFindChoice(option, choice.c_str());
}

void markChoice(ppd_file_t& ppd, const std::string& keyword, const std::string& choice)
{
    // Each call of ppdMarkOption tests all the PPD's constraints, whether or not it changed anything.
    const ppd_choice_t* found = findChoice(ppd, keyword, choice);
    if (found && !ppdIsMarked(&ppd, keyword.c_str(), found->choice))
        ppdMarkOption(&ppd, keyword.c_str(), found->choice);
}

} // namespace platform
