/*
 * Implements the function table through which the printing system drives one dialog extension. The
 * prologue creates a PDECoreContext from what the factory left in globals and gives it to the
 * host, which passes it back with the later calls; Forward turns it into a reference and runs the
 * matching lifecycle step. Terminate ends the context's life. The interface record carries only a
 * reference count and the table, and lives apart from any context.
 */
#include "core/plugin/Boundary.h"
#include "core/plugin/Lifecycle.h"
#include "core/plugin/ModuleState.h"
#include "core/plugin/Sync.h"

namespace core {

namespace {

using platform::DialogExtension;
using platform::ExtensionContext;
using platform::kExtensionTakesNoPart;

struct MyPDEPlugInInstance : DialogExtension {
    std::int32_t refCount = 1;
};

Status MyPMPluginRetain(DialogExtension* record)
{
    if (record)
        ++static_cast<MyPDEPlugInInstance*>(record)->refCount;
    return kNoError;
}

Status MyPMPluginRelease(DialogExtension** reference)
{
    // Clears the caller's pointer before counting down, so that it does not outlast the reference;
    // a null pointer passes through as success.
    auto* record = static_cast<MyPDEPlugInInstance*>(std::exchange(*reference, nullptr));
    if (record && --record->refCount == 0) {
        PDECoreReleaseBundle();
        delete record;
    }
    return kNoError;
}

Status MyPMPluginGetAPIVersion(DialogExtension*, platform::ExtensionAPIVersion& version)
{
    version = {.buildMajor = 1, .buildMinor = 0, .baseMajor = 1, .baseMinor = 0};
    return kNoError;
}

/// Runs one of the lifecycle's steps on the context that the host hands back.
template <typename Step, typename... Arguments>
Status Forward(ExtensionContext context, Step step, Arguments&... arguments)
{
    // A missing context is refused here, so that the steps can take a reference.
    if (!context)
        return kBadArgument;
    return OrWithoutMemory(kOutOfMemory,
                           [&] { return step(*static_cast<PDECoreContext*>(context), arguments...); });
}

Status MyPDEPlugInPrologue(ExtensionContext& context, platform::PaneDescription& description)
{
    // CorePluginFactory must have run by now, for globalVTable is null until then.
    PDECoreContext* created = OrWithoutMemory<PDECoreContext*>(
        nullptr, [] { return PDECoreCreateContext(globalBundleName, *globalVTable); });
    if (!created)
        return kExtensionTakesNoPart;
    if (Forward(created, PDECoreOnPrologue, description) != kNoError) {
        // The host terminates only what it was introduced to.
        PDECoreReleaseContext(*created);
        return kExtensionTakesNoPart;
    }
    // Set only on success: from here on the context is freed by Terminate.
    context = created;
    return kNoError;
}

Status MyPDEPlugInInitialize(ExtensionContext context, std::uint32_t& flags, platform::ExtensionReference,
                             const Control& pane, PrintSession session)
{
    if (!context || !session)
        return kExtensionTakesNoPart;
    flags = 0;
    const Status status = Forward(context, PDECoreOnInitialize, pane, session);
    // Running out of memory makes the extension stay out of the dialog; other results reach the
    // host as they are.
    return status == kOutOfMemory ? kExtensionTakesNoPart : status;
}

Status MyPDEPlugInSync(ExtensionContext context, PrintSession session, std::uint8_t reinitialize)
{
    return Forward(context, PDECoreOnSync, session, reinitialize);
}

Status MyPDEPlugInGetSummaryText(ExtensionContext context, std::optional<Array>& titles,
                                 std::optional<Array>& values)
{
    // A failure must leave no texts of a previous call behind.
    titles = values = std::nullopt;
    return Forward(context, [&](PDECoreContext& own) {
        const Result<SummaryText> summary = PDECoreOnGetSummaryText(own);
        if (summary) {
            titles = summary->titles;
            values = summary->values;
        }
        return summary.status();
    });
}

Status MyPDEPlugInOpen(ExtensionContext context)
{
    return Forward(context, PDECoreOnOpen);
}

Status MyPDEPlugInClose(ExtensionContext context)
{
    return Forward(context, PDECoreOnClose);
}

Status MyPDEPlugInTerminate(ExtensionContext context, Status)
{
    Status status = kNoError;
    if (context) {
        // PDECoreOnTerminate removes handlers that refer to the context, so it has to run before
        // the release, which happens whatever its status.
        status = Forward(context, PDECoreOnTerminate);
        PDECoreReleaseContext(*static_cast<PDECoreContext*>(context));
    }
    PDECoreReleaseBundle();
    return status;
}

constexpr platform::DialogExtensionVTable sMyPDEVTable{
    .Retain = MyPMPluginRetain,
    .Release = MyPMPluginRelease,
    .GetAPIVersion = MyPMPluginGetAPIVersion,
    .Prologue = MyPDEPlugInPrologue,
    .Initialize = MyPDEPlugInInitialize,
    .Sync = MyPDEPlugInSync,
    .GetSummaryText = MyPDEPlugInGetSummaryText,
    .Open = MyPDEPlugInOpen,
    .Close = MyPDEPlugInClose,
    .Terminate = MyPDEPlugInTerminate,
};

} // namespace

DialogExtension* CreatePDEPlugInInstance()
{
    return new MyPDEPlugInInstance{{&sMyPDEVTable}};
}

} // namespace core
