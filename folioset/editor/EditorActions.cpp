/*
 * Carries out what the user does in the editor's controls: one callback passes a control's change
 * to a function that edits the current rows or opens an option dialog. The row actions change the
 * buffer first and then select through ShowRows, whose false result ends the action. Adding and
 * moving first check the selected row's page text, while deleting drops that check because the row
 * goes away. A changed setting goes from the control into its record, from there into the row, and
 * then the editor is updated.
 */
#include "folioset/editor/EditorActions.h"

#include "core/plugin/Context.h"
#include "folioset/editor/EditorUpdate.h"
#include "folioset/editor/ListPreview.h"
#include "folioset/editor/PageField.h"
#include "folioset/editor/RowBrowser.h"
#include "folioset/editor/SettingArea.h"
#include "folioset/lists/ListOptions.h"
#include "folioset/lists/RowEdits.h"
#include "folioset/lists/SavedLists.h"

namespace folioset::editor {

namespace {

void AddRow(ListEdit1MDlgData& editor)
{
    if (!bRecheckPageNumber(editor) || IsFull(editor.rows(), editor.context.listMax))
        return;

    // Taken before the add, the old size is the item just above the bottom of the grown list: with
    // 3 rows it is item 3, which is index 2 of 4.
    const auto item = static_cast<ItemID>(editor.rows().size());
    FoliosetRow& row = AddExceptionRow(editor.rows());
    // A new row starts from the controls' defaults: each record is set to its default and then
    // taken into the row, so the two agree before the row is selected.
    for (const std::int32_t id : kSettingControls) {
        PDEControlDataSetDefaultSetting(editor.controls[id]);
        TakeSetting(editor, id, row);
    }

    if (!ShowRows(editor, item))
        return;
    RevealRow(editor, item);
    editor.window.setKeyboardFocus(editor.control(kPageField));
    editor.gChangePageNumber = true;
}

void DeleteRow(ListEdit1MDlgData& editor)
{
    editor.gChangePageNumber = false;
    if (!editor.selectedException())
        return;

    const ItemID item = editor.context.selectedRow;
    // The index is one below the item, so item 4 clears index 3. The same item is then selected
    // again, which is now the row that followed the deleted one.
    MyBrowserClearRowsArgument(item - 1, editor.context);
    if (!ShowRows(editor, item))
        return;
    RevealRow(editor, item);
    editor.window.setKeyboardFocus(editor.control(kRowBrowser));
}

void MoveRowTo(ListEdit1MDlgData& editor, ItemID target)
{
    if (!bRecheckPageNumber(editor) || !CanSwapRows(editor.rows(), editor.context.selectedRow, target))
        return;

    // Both items must be exception rows, since exceptionRow() returns null for others. The
    // contents change places, so the selection has to follow to the target.
    std::swap(*editor.selectedException(), *editor.exceptionRow(target));
    if (ShowRows(editor, target))
        editor.browser().reveal(target);
}

void ChangeSetting(ListEdit1MDlgData& editor, std::int32_t controlID)
{
    // The print type decides which other rows this one may share its pages with.
    if (controlID == kPrintTypePopup)
        editor.gChangePageNumber = true;

    PDEControlDataUpdateSetting(editor.controls[controlID]);
    FoliosetRow* row = editor.selectedException();
    if (!row || !TakeSetting(editor, controlID, *row))
        return;

    ListEdit1MDlgUpdate(editor, editor.window);
    if (controlID != kFinishStaplingBox)
        LEPaperViewUpdate(editor.window, editor.preview.get());
}

void OpenOptionDialog(ListEdit1MDlgData& editor, CoreDialogData* dialog)
{
    if (!dialog)
        return;
    const Window window = editor.window;
    // Kept for comparison once the dialog returns: only a difference in the saved lists resets the
    // stamp.
    const Value listsBefore = ReadSavedLists(editor.session());
    // This test comes before any further use of the editor, whose record may be gone by now.
    if (CoreDialogOpenArgument(*dialog, 0, std::nullopt, editor.session()) == kDialogDeleted)
        return;

    // Its OK stamps the preference file, and so would hide what another dialog has saved meanwhile.
    if (ReadSavedLists(editor.session()) != listsBefore)
        PDECoreGetContextArgument(editor.session())->userPListStamp = 0;
    if (!window)
        return;

    // The dialog may have changed the list's entry, so it is mirrored before the update shows the
    // summaries.
    MirrorListOptions(editor.context, editor.context.currentEntry());
    ListEdit1MDlgUpdate(editor, editor.window);
    LEPaperViewUpdate(editor.window, editor.preview.get());
}

} // namespace

void ListEdit1MDlgOnChangedItem(ListEdit1MDlgData& editor, PDEControlData& record)
{
    switch (const std::int32_t id = record.control.id().id) {
    case kPunchButton: OpenOptionDialog(editor, editor.context.punchDlg.get()); break;
    case kStapleButton: OpenOptionDialog(editor, editor.context.stapleDlg.get()); break;
    case kUpButton: MoveRowTo(editor, editor.context.selectedRow - 1); break;
    case kDownButton: MoveRowTo(editor, editor.context.selectedRow + 1); break;
    case kAddButton: AddRow(editor); break;
    case kDeleteButton: DeleteRow(editor); break;
    case kPageField: ListEdit1MDlgTextChange(editor); break;
    case kPrintTypePopup:
    case kTrayPopup:
    case kPunchPopup:
    case kStaplePopup:
    case kFinishStaplingBox: ChangeSetting(editor, id); break;
    default: break;
    }
}

} // namespace folioset::editor
