#include "folioset/lists/ListOptions.h"

#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"

namespace folioset {

FoliosetListEntry NewListEntry(PrintSession session)
{
    FoliosetListEntry entry;
    for (const ListOptionField& option : kListOptions)
        entry.*option.inEntry = PDECustomGetPPDDefaultItem(option.key, GetPPDReference(session));
    return entry;
}

void MirrorListOptions(FoliosetPluginContext& context, const FoliosetListEntry& entry)
{
    const FoliosetListEntry defaults = NewListEntry(context.printSession);
    for (const ListOptionField& option : kListOptions) {
        const auto& chosen = (entry.*option.inEntry ? entry : defaults).*option.inEntry;
        context.*option.inContext = chosen;
        if (chosen)
            PDECustomSetJobTicketPPDDict(context.printSession, option.key, *chosen);
    }
}

} // namespace folioset
