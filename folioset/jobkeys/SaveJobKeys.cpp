/*
 * Writes the numbered job keys into the target dictionary in two passes: first the enable keys
 * that switch the numbers off, then the keys of the covers and rows in use, which overwrite some
 * of the first.
 */
#include "folioset/jobkeys/SaveJobKeys.h"

#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "folioset/Customization.h"
#include "folioset/jobkeys/JobKeys.h"
#include "folioset/lists/ListOptions.h"

namespace folioset {

namespace {

JobKeyInputs GatherInputs(FoliosetPluginContext& context)
{
    const PrintSession session = context.printSession;
    const Value customization = MyEntryPListCreateCustomDictionaryArgument(session);
    const FoliosetListEntry list = WithDefaultOptions(context.currentEntry(), session);

    // The rows and trays are views into the context, so the result must be used before they change
    // there.
    return {
        .rows = context.currentRows(),
        .listPunchOption = list.punchOption,
        .listStapleOption = list.stapleOption,
        .ticket = GetPPDDict(session).value_or(Dictionary()),
        .trays = context.detailView.trays,
        .bodyTray = context.detailView.ticketTray,
        .tables = ConversionTables(customization),
        .rowsSwitchStapling = RowsSwitchStapling(customization),
    };
}

void Store(const FoliosetJobKeys& keys, const Dictionary& target)
{
    for (const auto& [key, word] : keys)
        target.set(key, word);
}

} // namespace

void SaveJobKeys(FoliosetPluginContext& context, const Dictionary& target)
{
    // Store removes nothing, so this comes before the early return; otherwise numbers from an
    // earlier save would stay on.
    Store(DisabledJobKeys(context.listMax), target);
    if (!context.foliosetSettingOn || context.detailView.trays.empty())
        return;

    // Must precede GatherInputs, which reads the trays and the ticket's tray from the detail view.
    shared::FoliosetDetailViewUpdateArgument(context.detailView, context.printSession);
    Store(MakeJobKeys(GatherInputs(context)), target);
}

} // namespace folioset
