/*
 * Connects the core to the pane that the customization picks. The core calls the slots of the
 * table at the end, each of which gets the plug-in's context and passes the call on to the same
 * slot of the chosen pane's table. The context is created first and holds the print session, the
 * pane and the detail view. Saving and loading also start updates around the pane's own work. Code
 * that has only a session gets back to the context through the core's own context.
 */
#include "cover/Plugin.h"

#include "core/plugin/Context.h"
#include "core/settings/Customization.h"
#include "cover/Layouts.h"

// Declared in core but given their values by the plug-in. They stand outside namespace cover
// because a member of core cannot be defined from within it. The panes look up their controls by
// this signature, so it has to agree with the one in the nib.
const core::FourCC core::PlugInSignature = "VQCv"_cc;
const core::StringView core::PlugInIdentifier = u"trevalospren.print.pde.761.Cover";

namespace cover {

namespace {

using shared::CallPane;

constexpr StringView kPluginName = u"Cover";

// Pairs a type key with the function that returns that layout's table. A new layout needs a row
// here to be picked.
constexpr shared::PaneKeyEntry kCoverMainKeyTable[] = {
    {1, u"1MP", CoverMain1MPQueryInterface},
    {2, u"2MP", CoverMain2MPQueryInterface},
};

// Empty on purpose; the three dialog functions at the end search it and so find nothing.
constexpr std::array<shared::UIGroupEntry<CoverPluginContext>, 0> kCoverUIGroups{};

Status CoverPluginCreateContext(std::unique_ptr<Record>& record, PrintSession session)
{
    record = std::make_unique<CoverPluginContext>();
    auto& context = static_cast<CoverPluginContext&>(*record);
    // CreatePane is not given the session separately, so the context must hold it by then. The
    // record already belongs to the caller at this point, even if creating the pane fails.
    context.printSession = session;
    return CreatePane(context, kCoverMainKeyTable, MyPListCreateCustomInfoDictionary(kPluginName));
}

Status CoverPluginReleaseContext(CoverPluginContext& context)
{
    // The pane goes first, since its update writes to the detail view of this context.
    DeletePane(context);
    CoverDetailViewFinalize(context.detailView);
    return kNoError;
}

Status CoverPluginOnEmbed(CoverPluginContext& context, const Control& pluginPane, const Control& detailGroup)
{
    const Status status = EmbedPane(context, pluginPane, detailGroup, kCoverNib);
    // The detail view is set up only once a pane is embedded; a failure goes back to the caller
    // without touching it.
    if (status == kNoError)
        CoverDetailViewInitializeArgument(context.detailView, context.printSession);
    return status;
}

Status CoverPluginOnOpen(CoverPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnOpen);
}

Status CoverPluginOnClose(CoverPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnClose);
}

Status CoverPluginOnUpdate(CoverPluginContext& context, bool byUser)
{
    return UpdatePane(context, byUser);
}

Status CoverPluginOnOK(CoverPluginContext& context)
{
    // Neither layout fills this slot.
    return CallPane(context, &PDEPluginVTable::OnOK);
}

Status CoverPluginOnReset(CoverPluginContext& context)
{
    return CallPane(context, &PDEPluginVTable::OnReset);
}

Status CoverPluginSaveData(CoverPluginContext& context, const Dictionary& dictionary, DataKind kind)
{
    // Updating first lets the constraints settle the controls before their values are saved.
    // Whether the dialog is open is passed as the byUser argument. The status returned is that of
    // saving alone, so the outcome of the updates is dropped.
    CoverPluginOnUpdate(context, PDECoreIsOpenPDEArgument(context.printSession));
    const Status status = CallPane(context, &PDEPluginVTable::SaveData, dictionary, kind);
    UpdateIfOpen(context);
    return status;
}

Status CoverPluginLoadData(CoverPluginContext& context, const Dictionary& dictionary, DataKind kind)
{
    const Status status = CallPane(context, &PDEPluginVTable::LoadData, dictionary, kind);
    // Runs after a failed load as well; the pane's status is kept and returned afterwards.
    UpdateIfOpen(context);
    return status;
}

Status CoverPluginGetTitle(CoverPluginContext& context, std::optional<String>& title)
{
    return CallPane(context, &PDEPluginVTable::GetTitle, title);
}

Status CoverPluginGetSummary(CoverPluginContext& context, const Array& titles, const Array& values)
{
    // The pane's status is dropped, so a summary that fails does not fail the call.
    CallPane(context, &PDEPluginVTable::GetSummary, titles, values);
    return kNoError;
}

// CreateContext takes the empty record pointer itself and needs no cast; every other slot turns
// the record back into a CoverPluginContext.
constexpr PDEPluginVTable kCoverPluginVTable{
    .CreateContext = CoverPluginCreateContext,
    .ReleaseContext = Slot<CoverPluginReleaseContext>,
    .OnEmbed = Slot<CoverPluginOnEmbed>,
    .OnOpen = Slot<CoverPluginOnOpen>,
    .OnClose = Slot<CoverPluginOnClose>,
    .OnUpdate = Slot<CoverPluginOnUpdate>,
    .OnOK = Slot<CoverPluginOnOK>,
    .OnReset = Slot<CoverPluginOnReset>,
    .SaveData = Slot<CoverPluginSaveData>,
    .LoadData = Slot<CoverPluginLoadData>,
    .GetTitle = Slot<CoverPluginGetTitle>,
    .GetSummary = Slot<CoverPluginGetSummary>,
};

} // namespace

// Called across a C boundary, where no exception may pass; with noexcept one would end the process
// instead.
platform::IUnknown* CreatePlugIn(const platform::Allocator* allocator, const platform::Uuid* typeID) noexcept
{
    return CorePluginFactory(allocator, typeID, kPluginName, PlugInIdentifier, kCoverPluginVTable);
}

CoverPluginContext* CoverPluginGetContextArgument(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    // The cast relies on CoverPluginCreateContext having made the record. A core context that
    // holds no record yet gives null too.
    return context ? static_cast<CoverPluginContext*>(context->pluginContext.get()) : nullptr;
}

int PluginItemTableFindKey(OptionalText key)
{
    return PaneItemTableFindKey(std::span(kCoverMainKeyTable), key);
}

int CoverPluginGetDialogGroupCount()
{
    return std::ssize(kCoverUIGroups);
}

std::int32_t CoverPluginGetUIGroupID(int index)
{
    return UIGroupID(kCoverUIGroups, index);
}

CoreDialogData* CoverPluginGetDialogData(const CoverPluginContext& context, std::int32_t groupID)
{
    return UIGroupDialog(kCoverUIGroups, context, groupID);
}

} // namespace cover
