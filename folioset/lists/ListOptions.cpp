/*
 * Completes a list's punch and staple options from the PPD's defaults and copies them to the
 * context and the ticket, reaching the fields through the member pointers in kListOptions.
 */
#include "folioset/lists/ListOptions.h"

#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Strings.h"

namespace folioset {

FoliosetListEntry WithDefaultOptions(FoliosetListEntry entry, PrintSession session)
{
    // Fills a copy; the caller's entry keeps its gaps.
    for (const ListOptionField& option : kListOptions) {
        if (auto& chosen = entry.*option.inEntry; CFStringIsEmpty(chosen))
            chosen = PDECustomGetPPDDefaultItem(option.key, GetPPDReference(session));
    }
    return entry;
}

void MirrorListOptions(FoliosetPluginContext& context, const FoliosetListEntry& entry)
{
    const FoliosetListEntry complete = WithDefaultOptions(entry, context.printSession);
    for (const ListOptionField& option : kListOptions) {
        const auto& chosen = complete.*option.inEntry;
        context.*option.inContext = chosen;
        // An option that has no default either empties the context's value but leaves the ticket's
        // alone.
        if (chosen)
            PDECustomSetJobTicketPPDDict(context.printSession, option.key, *chosen);
    }
}

} // namespace folioset
