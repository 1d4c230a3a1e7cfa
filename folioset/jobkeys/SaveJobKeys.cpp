#include "folioset/jobkeys/SaveJobKeys.h"

#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "core/util/Lookups.h"
#include "folioset/jobkeys/JobKeys.h"

namespace folioset {

namespace {

JobKeyInputs GatherInputs(FoliosetPluginContext& context)
{
    const PrintSession session = context.printSession;
    const Value customization = MyEntryPListCreateCustomDictionaryArgument(session);
    const Value listStapling = DictionaryAt(DictionaryAt(customization, kListEditGroup), key::kStapleOption);

    // A list that never had an option chosen has the PPD's default, as it will when it is next loaded.
    const auto listOption = [&](const std::optional<String>& own, StringView keyword) {
        return own ? own : PDECustomGetPPDDefaultItem(keyword, GetPPDReference(session));
    };

    return {
        .rows = context.currentRows(),
        .listPunchOption = listOption(context.currentEntry().punchOption, key::kPunchOption),
        .listStapleOption = listOption(context.currentEntry().stapleOption, key::kStapleOption),
        .ticket = GetPPDDict(session).value_or(Dictionary()),
        .trays = context.detailView.trays,
        .bodyTray = context.detailView.ticketTray,
        .tables = DictionaryAt(customization, u"PjlArgument"),
        .rowsSwitchStapling = BooleanAt(listStapling, u"Enable").value_or(false),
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
    Store(DisabledJobKeys(context.listMax), target);
    if (!context.foliosetSettingOn || context.currentRows().empty() || context.detailView.trays.empty())
        return;

    shared::FoliosetDetailViewUpdateArgument(context.detailView, context.printSession);
    Store(MakeJobKeys(GatherInputs(context)), target);
}

} // namespace folioset
