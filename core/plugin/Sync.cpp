#include "core/plugin/Sync.h"

#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Preferences.h"
#include "core/settings/StaleQueues.h"
#include "core/util/System.h"

namespace core {

namespace {

constexpr StringView kPresetCustomKey = u"IsPresetCustom";
constexpr StringView kPresetCustomMark = u"TRUE";
constexpr StringView kLoginNameKey = u"trevalospren.printers.loginName";

/// The ticket's PPD dictionary, and how the search for the ticket went.
struct TicketChoices {
    std::optional<Dictionary> dictionary;
    Status status;
};

TicketChoices FindTicketChoices(PrintSession session)
{
    const Result<platform::Ticket> ticket = GetPrintSettings(session);
    return {ticket ? ticket->ppdDictionary() : std::nullopt, ticket.status()};
}

Status Restore(PDECoreContext& context, const TicketChoices& ticket)
{
    context.presetCustom = ticket.dictionary && ticket.dictionary->contains(kPresetCustomKey);
    if (!context.ops->LoadData)
        return ticket.status;

    if (ticket.dictionary)
        CallPlugin(context, &PDEPluginVTable::LoadData, *ticket.dictionary, DataKind::Ticket);
    const Status status =
        CallPlugin(context, &PDEPluginVTable::LoadData, CreateUserPListDictionaryArgument(context.session),
                   DataKind::Preferences);
    PDECoreSyncUserPListTimeStamp(context.session);
    if (ticket.dictionary)
        CallPlugin(context, &PDEPluginVTable::SaveData, *ticket.dictionary, DataKind::Ticket);
    return status;
}

Status SavePlugin(PDECoreContext& context, const TicketChoices& ticket)
{
    Status status = ticket.status;
    if (ticket.dictionary)
        status = CallPlugin(context, &PDEPluginVTable::SaveData, *ticket.dictionary, DataKind::Ticket);
    if (status != kNoError)
        return status;

    // Read only now, since the plug-in may have written the file during the save above.
    const UserPList preferences = CreateUserPListDictionaryArgument(context.session);
    status = CallPlugin(context, &PDEPluginVTable::SaveData, preferences, DataKind::Preferences);
    // A plug-in that takes no part saved nothing: a new stamp would only make the other dialogs reload.
    if (context.initialized)
        WriteUserPlistDictionaryArgument(context.session, preferences);
    return status;
}

void MarkTicket(PDECoreContext& context, const Dictionary& choices)
{
    if (!choices.contains(kPresetCustomKey)) {
        choices.set(kPresetCustomKey, kPresetCustomMark);
        context.presetCustom = true;
    }
    if (const std::optional<String> name = CreateLoginName())
        choices.set(kLoginNameKey, *name);
}

Status Save(PDECoreContext& context, const TicketChoices& ticket)
{
    Status status = ticket.status;
    if (context.ops->SaveData) {
        status = SavePlugin(context, ticket);
        if (status != kNoError)
            context.printed = false;
    }
    if (ticket.dictionary)
        MarkTicket(context, *ticket.dictionary);
    // A dialog in which the plug-in takes no part may not know its own queue, and could not spare it.
    if (context.initialized && !std::exchange(context.cleaned, true))
        CleanJobticketAndPlistArgument(*context.modelKey, context.session);
    return status;
}

} // namespace

Status PDECoreOnSync(PDECoreContext& context, PrintSession session, std::uint8_t reinitialize)
{
    context.session = session;
    const TicketChoices ticket = FindTicketChoices(session);
    PDECustomSetJobTicketPPDDictInstallOption(session);
    return reinitialize == kRestoringSync ? Restore(context, ticket) : Save(context, ticket);
}

} // namespace core
