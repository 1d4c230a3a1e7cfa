/*
 * Asks about the changes proposed for a conflicting row and carries out the answer. The proposals
 * are worked out once, put into the alert's message and handed back with the answer, so that what
 * is applied is what was shown. Accepting writes them into the row; refusing marks the row in the
 * context, and the rest of the editor reads that mark.
 */
#include "folioset/editor/ConflictAlert.h"

#include "core/plugin/Module.h"
#include "core/ppd/Session.h"
#include "core/ui/Alerts.h"
#include "folioset/editor/ListPreview.h"
#include "folioset/editor/SettingArea.h"
#include "folioset/lists/Proposals.h"

namespace folioset::editor {

namespace {

/// Hands the row's proposals back with the answer.
std::pair<AlertItem, Proposals> s16ShowAlertWithConstraintsItemSelected(const ListEdit1MDlgData& editor,
                                                                        ItemID item, StringView heading)
{
    const CSTHelpTable* table = PDECoreGetCSTHelpTablePtrArgument(editor.session());
    const Proposals proposals = ProposalsFor(RowOfItem(editor.rows(), item), table ? table->walk() : Rules());
    const AlertRequest alert{
        .message = DescribeProposals(heading, proposals, GetPPDReference(editor.session())),
        .buttons = AlertButtons::OKCancel,
    };
    return {MyShowAlertForActEvtArgument(alert, editor.session()), proposals};
}

void vOKButtonAtCstAlertWindows(ListEdit1MDlgData& editor, ItemID item, const Proposals& proposals)
{
    // An item that is no exception row gets no changes, only its redraw.
    if (FoliosetRow* row = editor.exceptionRow(item))
        ApplyProposals(proposals, *row, editor.context);
    editor.browser().updateItem(item);
}

void Lock(ListEdit1MDlgData& editor, ItemID item)
{
    // isLocked() compares this item with the selected one, so the lock lapses when another row is
    // selected or the row's conflict is gone.
    editor.context.conflictAlertRow = item;
    vDefaultAndDisableForSettingArea(editor);
    editor.browser().updateItem(item);
    LEPaperViewUpdate(editor.window, editor.preview.get());
}

} // namespace

bool OfferProposals(ListEdit1MDlgData& editor, ItemID item)
{
    const auto heading = FindLocalized(u"ListEditAlert", StringTable::Localizable);
    // Without a heading no alert comes up, and the row counts as editable with its conflict still
    // in place.
    if (!heading)
        return true;

    const Window window = editor.window;
    const auto [answer, proposals] = s16ShowAlertWithConstraintsItemSelected(editor, item, *heading);
    if (!window)
        return false;
    if (answer == kAlertOK)
        vOKButtonAtCstAlertWindows(editor, item, proposals);
    else
        Lock(editor, item);
    return answer == kAlertOK;
}

} // namespace folioset::editor
