/*
 * Carries out the stages of a dialog, from the pane's description to the teardown, on one
 * PDECoreContext. Initialize decides whether the extension takes part, starts the plug-in,
 * installs handlers, embeds the frame and runs a first sync. Open and Close set and clear the
 * context's open flag, which tells the event handler and the preview whether a refresh is due.
 * Summary and OK refresh through PDECoreUpdateArgument before they ask the plug-in anything.
 * Terminate undoes the dialog's handlers and the session's PPD reference but leaves freeing the
 * context to its caller.
 */
#include "core/plugin/Lifecycle.h"

#include "core/device/DeviceView.h"
#include "core/plugin/DialogRequests.h"
#include "core/plugin/Frame.h"
#include "core/plugin/MainEventHandler.h"
#include "core/plugin/Module.h"
#include "core/plugin/PrinterModels.h"
#include "core/plugin/Sync.h"
#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr StringView kEncryptTargetKeysKey = u"EncryptTargetKeys";

std::optional<std::size_t> FindModel(PrintSession session)
{
    // A missing PPD and an unsupported model both give none, which keeps the extension out of the
    // dialog.
    const PPDReference ppd = GetPPDReference(session);
    return ppd ? MyPPDModelIsSupported(ppd->manufacturer, ppd->modelname) : std::nullopt;
}

bool IsEnabled(StringView pluginName)
{
    // A customization without this key leaves the plug-in off.
    return MyPListCreateCustomInfoValue({pluginName, kEnableKey}).boolean().value_or(false);
}

void DescribePrinter(PDECoreContext& context, std::size_t model)
{
    if (const auto printer = context.session.currentPrinter())
        context.queueID = printer->id;
    context.encryptTargetKeys = MyPListCreateCustomInfoValue({kEncryptTargetKeysKey}).array();
    context.encryptionType = MyPPDModelGetEncryptionType(model);
    context.encryptionKeyID = MyPPDModelGetEncryptionKeyID(model);
    context.encryptionModelID = MyPPDModelGetEncryptionModelID(model);
}

bool StartPlugin(PDECoreContext& context)
{
    if (CallSlot(context.ops->CreateContext, context.pluginContext, context.session) != kNoError)
        return false;
    // A plug-in that keeps no state still needs something to be called on.
    if (!context.pluginContext)
        context.pluginContext = std::make_unique<Record>();

    // The title is optional: if the plug-in gives none or fails, the context keeps the one it has.
    std::optional<String> title;
    if (CallSlot(context.ops->GetTitle, *context.pluginContext, title) == kNoError && title)
        *context.title = *title;
    return true;
}

} // namespace

Status PDECoreOnPrologue(PDECoreContext& context, platform::PaneDescription& description)
{
    description = {
        .creator = PlugInSignature,
        .kind = String(PlugInIdentifier),
        .title = context.title,
        .maxWidth = kFrameWidth,
        .maxHeight = kFrameHeight,
    };
    return kNoError;
}

Status PDECoreOnInitialize(PDECoreContext& context, const Control& pane, PrintSession session)
{
    context.pane = pane;
    context.window = pane.window();
    context.session = session;

    const std::optional<std::size_t> model = FindModel(session);
    if (!model)
        return platform::kExtensionTakesNoPart;
    context.modelKey = MyPPDModelGetJobTicketKey(*model);
    if (!IsEnabled(context.pluginName))
        return platform::kExtensionTakesNoPart;

    DescribePrinter(context, *model);
    if (!StartPlugin(context))
        return platform::kExtensionTakesNoPart;
    // PDECoreUpdateArgument ignores the context until this is set, and by now there is a plug-in
    // record for it to call.
    context.initialized = true;

    InstallDialogHandlers(context);
    PDECoreEmbed(context); // Open tries again, and tells of a failure.
    return PDECoreOnSync(context, session, kRestoringSync);
}

Status PDECoreOnOpen(PDECoreContext& context)
{
    context.pane.setEnabled(true);
    // Does nothing once the frame is in place. A failure returns before the context is marked
    // open.
    if (const Status status = PDECoreEmbed(context); status != kNoError)
        return status;

    // Has to precede the update below, which refreshes the preview only for an open context.
    context.open = true;
    const Status status = CallPlugin(context, &PDEPluginVTable::OnOpen);
    PDECoreUpdateArgument(false, context.session);
    return status;
}

Status PDECoreOnClose(PDECoreContext& context)
{
    context.open = false;
    const Status status = CallPlugin(context, &PDEPluginVTable::OnClose);
    DeviceViewCloseWindow(context.deviceView);
    context.pane.setEnabled(false);
    return status;
}

Result<SummaryText> PDECoreOnGetSummaryText(PDECoreContext& context)
{
    PDECoreUpdateArgument(false, context.session);
    SummaryText summary;
    const Status status = CallPlugin(context, &PDEPluginVTable::GetSummary, summary.titles, summary.values);
    if (status != kNoError)
        return Failure{status};
    return summary;
}

Status PDECoreOnOK(PDECoreContext& context)
{
    PDECoreUpdateArgument(false, context.session);
    if (CallPlugin(context, &PDEPluginVTable::OnOK) == kNoError)
        return kNoError;
    PDECoreSendCancelEventToWindow(context.session);
    return kBadArgument;
}

Status PDECoreReset(PDECoreContext& context)
{
    return CallPlugin(context, &PDEPluginVTable::OnReset);
}

Status PDECoreOnTerminate(PDECoreContext& context)
{
    // Each handler holds a reference to the context, which the caller frees after this step.
    context.defaultButtonHandler.remove();
    context.cancelButtonHandler.remove();
    context.windowHandler.remove();
    // The session is still empty when a dialog ends without having reached PDECoreOnInitialize.
    if (context.session)
        DeletePPDReferenceInSession(context.session);
    return kNoError;
}

} // namespace core
