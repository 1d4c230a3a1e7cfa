/*
 * Finds the installable options in the PPD and tells which choice holds for each. A choice
 * acquired from the printer goes before the PPD's default, and the ticket is asked only when
 * neither is known. The acquired choices are read from the session's context, not from a view
 * passed in.
 */
#include "core/device/InstallableOptions.h"

#include "core/plugin/Context.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"

namespace core {

std::span<ppd_option_t> DeviceViewGetPpdOptionGroup(ppd_file_t* ppd)
{
    return InstallableOptions(ppd);
}

ppd_option_t* FindInstallableOption(ppd_file_t* ppd, StringView keyword)
{
    // Converted once, before the loop, to compare with the PPD's UTF-8 keywords. The pointer
    // returned leads into the PPD's own data and is valid no longer than that.
    const std::string wanted = platform::toUtf8(keyword);
    for (ppd_option_t& option : DeviceViewGetPpdOptionGroup(ppd)) {
        if (option.keyword == wanted)
            return &option;
    }
    return nullptr;
}

Status DeviceViewCreateInstallableOptionGroup(DeviceViewData& view)
{
    const PPDReference ppd = GetPPDReference(view.session);
    view.optionKeys.clear();
    for (const ppd_option_t& option : DeviceViewGetPpdOptionGroup(ppd))
        view.optionKeys.push_back(platform::fromUtf8(option.keyword));
    // Runs parallel to optionKeys: state 2 belongs to key 2. Assigning also drops whatever an
    // earlier refresh had acquired.
    view.optionStates.assign(view.optionKeys.size(), {});
    return view.optionKeys.empty() ? kFailed : kNoError;
}

std::optional<String> DeviceViewGetInstallableOptionValueArgument(StringView key, PrintSession session)
{
    if (const PDECoreContext* context = PDECoreGetContextArgument(session)) {
        for (const InstallableOptionState& state : context->deviceView.optionStates) {
            // A state whose keyword has not been noted yet equals no key, so the PPD's default
            // answers for it.
            if (state.acquired && state.keyword == key)
                return state.acquired;
        }
    }
    const PPDReference ppd = GetPPDReference(session);
    const ppd_option_t* option = FindInstallableOption(ppd, key);
    if (!option)
        return std::nullopt;
    return platform::fromUtf8(option->defchoice);
}

std::optional<String> DeviceViewGetValueArgument(StringView key, PrintSession session)
{
    if (std::optional<String> choice = DeviceViewGetInstallableOptionValueArgument(key, session))
        return choice;
    return PDECustomGetJobTicketPPDDict(session, key);
}

} // namespace core
