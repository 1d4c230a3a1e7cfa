/*
 * Brings the open editor in line with the selected row, the ticket and the printer's equipment.
 * The update works in a fixed order: the row goes into the controls, the constraints run over
 * them, the summaries and the browser follow, and the enabling comes near the end. It first checks
 * whether the preference file has changed, because in that case the editor is closed and nothing
 * more may be shown.
 */
#include "folioset/editor/EditorUpdate.h"

#include "core/constraints/Passes.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Preferences.h"
#include "core/ui/ControlText.h"
#include "folioset/editor/SettingArea.h"
#include "folioset/lists/RowChecks.h"
#include "folioset/lists/RowEdits.h"
#include "folioset/pane/PaneConstraints.h"

namespace folioset::editor {

namespace {

// Holds nothing but the end mark, so the editor adds no rules of its own to the constraint pass.
const std::array cstDefinitionListEdit1M{EndRule()};

/// The list being edited may be gone from the file, or no longer be what the editor shows.
void MyBrowserSynchronismReloadLE(const ListEdit1MDlgData& editor)
{
    // The state is set before closing because ListEdit1MDlgClose reads it: with anything but OK,
    // it puts the old list back.
    CoreDialogData& dialog = *editor.context.listEditDlg;
    dialog.closeState = CloseState::Cancel;
    CoreDialogClose(dialog);
}

/// Returns the text shown, if any.
std::optional<String> ShowSummary(const ListEdit1MDlgData& editor, std::int32_t controlID, StringView option)
{
    // The ticket's choice is turned into the PPD's text for it. When there is none, the control
    // keeps the text it had.
    const auto chosen = PDECustomGetJobTicketPPDDict(editor.session(), option);
    auto text = PDECustomGetPPDAliasItem(option, chosen, GetPPDReference(editor.session()));
    if (text)
        SetStaticTextCFString(editor.control(controlID), text, Redraw::Yes);
    return text;
}

// A list's own option counts only while the body is not punched, or not stapled.
void vListEdit1MDlgUpdateFLPunch2Argument(ListEdit1MDlgData& editor)
{
    const auto bodyIsPunched = PDECustomGetJobTicketPPDDict(editor.session(), keyword::kPunchSet);
    // A missing choice, or one that is neither true nor false, leaves the summary as it is.
    if (bodyIsPunched == choice::kFalse) {
        ShowSummary(editor, kPunchSummary, key::kPunchOption);
    } else if (bodyIsPunched == choice::kTrue) {
        // The body's holes stay, also when the summary is shown again from its record.
        if (auto text = ShowSummary(editor, kPunchSummary, keyword::kPunchOption))
            editor.controls[kPunchSummary].text = std::move(text);
    }
}

void vListEdit1MDlgUpdateFLStaple2Argument(const ListEdit1MDlgData& editor)
{
    // For a stapled body nothing is shown in its place, unlike punching, where the body's own
    // option appears.
    if (PDECustomGetJobTicketPPDDict(editor.session(), keyword::kStapleSet) == choice::kFalse)
        ShowSummary(editor, kStapleSummary, key::kStapleOption);
}

void Disable(const ListEdit1MDlgData& editor, std::initializer_list<std::int32_t> controlIDs)
{
    for (const std::int32_t id : controlIDs)
        editor.control(id).setEnabled(false);
}

} // namespace

Status ListEdit1MDlgUpdate(ListEdit1MDlgData& editor, const Window& window)
{
    if (!window || !editor.isOpen())
        return kNoError;
    if (PDECoreIsUserPListUpdated(editor.session())) {
        MyBrowserSynchronismReloadLE(editor);
        // The editor has been closed and its record may be gone, so none of the steps below may
        // run.
        return kNoError;
    }

    // Comes first, since the constraints work on the controls' working copy and need the selected
    // row's values there.
    vListEdit1MDlgUpdateItems(editor);
    ApplyDialogConstraints(
        {editor.controls.workingCopy(), SetupPPDKeyTableFoliosetMain1M, window, editor.session()},
        cstDefinitionListEdit1M);

    if (editor.showsPunchSummary)
        vListEdit1MDlgUpdateFLPunch2Argument(editor);
    if (editor.showsStapleSummary)
        vListEdit1MDlgUpdateFLStaple2Argument(editor);

    oFLCstUpdateUIConstraintsArgument(editor.context);
    editor.browser().updateItems();
    // Follows the constraint passes, so that a control disabled here stays disabled even if they
    // enabled it.
    UpdateAvailability(editor);
    vListEdit1MDlgUpdateFLFinishStapling(editor);
    return kNoError;
}

void UpdateAvailability(ListEdit1MDlgData& editor)
{
    const RowBuffer& rows = editor.rows();
    const ItemID item = editor.context.selectedRow;
    const bool isException = RowOfItem(rows, item).isException();

    editor.control(kAddButton).setEnabled(!IsFull(rows, editor.context.listMax));
    editor.control(kDeleteButton).setEnabled(isException);
    // With the top row selected this asks about item 0, and the next line can ask about an item
    // past the end; CanSwapRows has to refuse both.
    editor.control(kUpButton).setEnabled(CanSwapRows(rows, item, item - 1));
    editor.control(kDownButton).setEnabled(CanSwapRows(rows, item, item + 1));
    editor.control(kSettingGroup).setEnabled(isException);
    // The group may just have been enabled for this row, so the lock has to come after it.
    if (editor.isLocked())
        vDefaultAndDisableForSettingArea(editor);

    // Equipment only takes away: when the unit is there, the controls keep the state they already
    // have.
    if (!editor.equipment.punch)
        Disable(editor, {kPunchButton, kPunchSummary});
    if (!editor.equipment.staple)
        Disable(editor, {kStapleButton, kStapleSummary});
}

} // namespace folioset::editor
