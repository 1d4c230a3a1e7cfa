#include "core/plugin/PrivateTicketItem.h"

#include "core/plugin/Context.h"
#include "core/ppd/Session.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr StringView kPrivateItemKey = u"Qib4";

std::optional<Dictionary> PrintSettingsItems(PrintSession session)
{
    const Result<platform::Ticket> ticket = GetPrintSettings(session);
    return ticket ? std::optional(ticket->items()) : std::nullopt;
}

/// The dictionary under the key, added when the key is absent. A value of another type is left alone.
std::optional<Dictionary> Level(const std::optional<Dictionary>& parent, OptionalText key)
{
    if (!parent || !key)
        return std::nullopt;
    if (!parent->contains(*key))
        parent->set(*key, Dictionary());
    return DictionaryAt(parent, *key);
}

} // namespace

std::optional<Dictionary> FindQueuesInTicket(StringView modelKey, PrintSession session)
{
    return DictionaryAt(DictionaryAt(PrintSettingsItems(session), kPrivateItemKey), modelKey);
}

std::optional<Dictionary> PDECoreGetModelDictionary(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context)
        return std::nullopt;
    const std::optional<Dictionary> models = Level(PrintSettingsItems(session), kPrivateItemKey);
    return Level(Level(models, context->modelKey), context->queueID);
}

} // namespace core
