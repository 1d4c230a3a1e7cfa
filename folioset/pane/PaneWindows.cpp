/*
 * Answers window events of the Print dialog while the pane is open, passing the open sub-dialogs
 * to the shared handlers.
 */
#include "folioset/pane/PaneWindows.h"

#include "core/plugin/Accessors.h"
#include "folioset/pane/ListBrowser.h"

namespace folioset::pane {

namespace {

/// From back to front.
std::vector<Window> SubDialogWindows(const FoliosetPluginContext& context)
{
    std::vector<Window> windows;
    // The option dialogs count only while the list editor is open; without it the result is empty.
    if (!CoreDialogIsOpen(context.listEditDlg.get()))
        return windows;
    for (const auto* dialog : {context.listEditDlg.get(), context.punchDlg.get(), context.stapleDlg.get()}) {
        if (CoreDialogIsOpen(dialog))
            windows.push_back(dialog->window);
    }
    return windows;
}

Status FoliosetMainWindowExpandEventHandler(FoliosetMain1M& pane, const Event& event)
{
    return shared::HandleWindowExpand(event, pane.pAlertDlg, SubDialogWindows(pane.context), pane.session());
}

Status FoliosetMainWindowActivatedEventHandler(FoliosetMain1M& pane)
{
    shared::HandleWindowActivated(SubDialogWindows(pane.context), pane.session());
    // Only asks for an update. The reload itself happens in FoliosetMain1MOnUpdate.
    if (IsReloadDue(pane))
        PDECoreUpdateArgument(false, pane.session());
    // Lets the activation go on to the other handlers.
    return kEventNotHandled;
}

} // namespace

shared::WindowHandlers WatchDialogWindow(FoliosetMain1M& pane)
{
    // The handlers refer to the pane, which keeps them and drops them on closing.
    return shared::InstallWindowHandlers(
        pane.session(),
        [&pane](const Event& event) { return FoliosetMainWindowExpandEventHandler(pane, event); },
        [&pane](const Event&) { return FoliosetMainWindowActivatedEventHandler(pane); });
}

} // namespace folioset::pane
