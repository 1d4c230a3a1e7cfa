#include "core/plugin/Diagnostics.h"

#include "core/ppd/Keywords.h"
#include "core/ppd/Session.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"

namespace core {

namespace {

constexpr StringView kCompactKey = u"DictionaryCompact";
constexpr StringView kFileBefore = u"/tmp/deleteBEFORE.plist";
constexpr StringView kFileAfter = u"/tmp/deleteAFTER.plist";

void Dump(const platform::Ticket& ticket, StringView path)
{
    if (const auto xml = platform::serializePropertyList(ticket.items()))
        platform::writePrivateFile(path, *xml);
}

} // namespace

Status PDECoreCompactDictionary(PrintSession session)
{
    const Result<platform::Ticket> ticket = GetPrintSettings(session);
    const std::optional<Dictionary> choices = ticket ? ticket->ppdDictionary() : std::nullopt;
    if (!choices || choices->contains(kCompactKey))
        return ticket.status();

    Dump(*ticket, kFileBefore);
    const PPDReference ppd = GetPPDReference(session);
    for (const ppd_option_t* option = ppdFirstOption(ppd); option; option = ppdNextOption(ppd))
        choices->remove(platform::fromUtf8(option->keyword));
    choices->set(kCompactKey, choice::kTrue);
    Dump(*ticket, kFileAfter);
    return kNoError;
}

} // namespace core
