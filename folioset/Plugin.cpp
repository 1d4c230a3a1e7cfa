/*
 * Holds the plug-in's operations, which mostly hand the call to the pane that the customization
 * chose. CreateContext makes the shared record, then the pane, then the sub-dialogs;
 * ReleaseContext takes them down again. Save, load and summary go to the pane first and then to
 * the sub-dialogs that exist, and the status returned from save and load is the pane's alone.
 */
#include "folioset/Plugin.h"

#include "core/plugin/Accessors.h"
#include "core/settings/Customization.h"
#include "folioset/Customization.h"
#include "folioset/DialogGroups.h"

namespace folioset {

namespace {

using shared::CallPane;

Status FoliosetPluginCreateContext(std::unique_ptr<Record>& record, PrintSession session)
{
    record = std::make_unique<FoliosetPluginContext>();
    // The cast is sound because the record was made as this very type one line earlier.
    auto& context = static_cast<FoliosetPluginContext&>(*record);
    context.printSession = session;

    const Value entry = MyPListCreateCustomInfoDictionary(kPluginName);
    // The limit is in the context before the pane and the dialogs are made, so both can rely on it
    // from their start.
    context.listMax = ReadListMax(entry);
    const Status status = shared::CreatePane(context, kFoliosetMainKeyTable, entry);
    // If the pane fails, no sub-dialog is made, but the record stays with the caller.
    if (status == kNoError)
        CreateDialogs(context, entry);
    return status;
}

Status FoliosetPluginReleaseContext(FoliosetPluginContext& context)
{
    // The pane goes first, while the detail view and the sub-dialogs still exist.
    shared::DeletePane(context);
    shared::FoliosetDetailViewFinalize(context.detailView);
    DeleteDialogs(context);
    return kNoError;
}

Status FoliosetPluginOnEmbed(FoliosetPluginContext& context, const Control& pluginPane,
                             const Control& detailGroup)
{
    const Status status = shared::EmbedPane(context, pluginPane, detailGroup, kNibName);
    // The detail view is set up only once the pane is embedded; after a failure it is left alone.
    if (status == kNoError)
        shared::FoliosetDetailViewInitializeArgument(context.detailView, context.printSession);
    return status;
}

Status FoliosetPluginOnOpen(FoliosetPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnOpen);
}

Status FoliosetPluginOnClose(FoliosetPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnClose);
}

Status FoliosetPluginOnUpdate(FoliosetPluginContext& context, bool byUser)
{
    return shared::UpdatePane(context, byUser);
}

Status FoliosetPluginOnOK(FoliosetPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnOK);
}

Status FoliosetPluginOnReset(FoliosetPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnReset);
}

Status FoliosetPluginSaveData(FoliosetPluginContext& context, const Dictionary& target, DataKind kind)
{
    // The pane is brought up to date before its data is read. The status of this update does not
    // stop the save.
    FoliosetPluginOnUpdate(context, PDECoreIsOpenPDEArgument(context.printSession));
    const Status status = CallPane(context, &PDEPluginVTable::SaveData, target, kind);

    // A sub-dialog's settings reach the preference file only through its own OK.
    if (kind == DataKind::Ticket) {
        // The sub-dialogs are saved even if the pane reported an error.
        for (CoreDialogData* dialog : Dialogs(context))
            CoreDialogSaveData(*dialog, target, kind);
    }
    shared::UpdateIfOpen(context);
    return status;
}

Status FoliosetPluginLoadData(FoliosetPluginContext& context, const Dictionary& source, DataKind kind)
{
    const Status status = CallPane(context, &PDEPluginVTable::LoadData, source, kind);
    // Data from the preference file goes to the sub-dialogs in any case. Data from the ticket goes
    // to them only if the session's preset is not a custom one by this test; otherwise they keep
    // what they hold.
    if (kind != DataKind::Ticket || !PDECoreIsPresetCustomArgument(context.printSession)) {
        for (CoreDialogData* dialog : Dialogs(context))
            CoreDialogLoadData(*dialog, source, kind);
    }
    // The refresh comes last, so that it sees what both the pane and the sub-dialogs have loaded.
    shared::UpdateIfOpen(context);
    return status;
}

Status FoliosetPluginGetTitle(FoliosetPluginContext& context, std::optional<String>& title)
{
    return CallPane(context, &PDEPluginVTable::GetTitle, title);
}

Status FoliosetPluginGetSummary(FoliosetPluginContext& context, const Array& titles, const Array& values)
{
    // The pane's lines come before those of the sub-dialogs, as all are given the same two arrays
    // in turn.
    CallPane(context, &PDEPluginVTable::GetSummary, titles, values);
    for (CoreDialogData* dialog : Dialogs(context))
        CoreDialogGetSummary(*dialog, titles, values);
    return kNoError;
}

} // namespace

// CreateContext is entered without Slot because it takes the bare record pointer; the others
// expect a finished FoliosetPluginContext, to which Slot adapts them.
constexpr PDEPluginVTable kFoliosetPluginVTable{
    .CreateContext = FoliosetPluginCreateContext,
    .ReleaseContext = Slot<FoliosetPluginReleaseContext>,
    .OnEmbed = Slot<FoliosetPluginOnEmbed>,
    .OnOpen = Slot<FoliosetPluginOnOpen>,
    .OnClose = Slot<FoliosetPluginOnClose>,
    .OnUpdate = Slot<FoliosetPluginOnUpdate>,
    .OnOK = Slot<FoliosetPluginOnOK>,
    .OnReset = Slot<FoliosetPluginOnReset>,
    .SaveData = Slot<FoliosetPluginSaveData>,
    .LoadData = Slot<FoliosetPluginLoadData>,
    .GetTitle = Slot<FoliosetPluginGetTitle>,
    .GetSummary = Slot<FoliosetPluginGetSummary>,
};

} // namespace folioset
