/*
 * Keeps the selected exception row in step with the page field and holds the user there until its
 * pages pass. Typing copies the raw text into the row and raises `gChangePageNumber`; a passed
 * check replaces the text with its packaged form, sets the start page and lowers the flag. Buttons
 * and deselection run the same check, and a failure leads back to the row. `needErrorCheck` is
 * down while a row is being selected again, so that this does not start another check.
 */
#include "folioset/editor/PageField.h"

#include "core/ui/Alerts.h"
#include "folioset/editor/RowBrowser.h"
#include "folioset/editor/SettingArea.h"
#include "folioset/lists/PageChecks.h"

namespace folioset::editor {

namespace {

/// Gives the row its pages in their shortest form, or tells the user what is wrong with them.
bool SettlePages(ListEdit1MDlgData& editor, ItemID item)
{
    FoliosetRow* row = editor.exceptionRow(item);
    if (!row)
        return true;

    const PageCheck check = CheckRowPages(editor.rows(), item, editor.controls[kPageField].textInfo.get());
    // No packaged text means failure, even when there is no message to show. The row then keeps
    // the text as typed.
    if (!check.packagedText) {
        if (check.message)
            MyShowAlertArgument({.message = *check.message}, editor.session());
        return false;
    }
    row->pageText = check.packagedText;
    // Taken from the packaged text, not the typed one, since the page column sorts by this number.
    row->startPage = MyBrowserGetStartPage(row->pageText);
    editor.browser().updateItem(item);
    return true;
}

void ReturnToRow(const ListEdit1MDlgData& editor, ItemID item)
{
    RevealRow(editor, item);
    if (!RowOfItem(editor.rows(), item).conflict)
        editor.window.setKeyboardFocus(editor.control(kPageField));
}

} // namespace

void ListEdit1MDlgTextChange(ListEdit1MDlgData& editor)
{
    // A locked row's field is empty, and the key that dismissed its alert may still be released there.
    FoliosetRow* row = editor.selectedException();
    if (!row || editor.isLocked())
        return;

    PDEControlData& field = editor.controls[kPageField];
    // Brings the control's text into the record, from which the row is filled below.
    PDEControlDataUpdateSetting(field);
    row->pageText = field.text;
    editor.browser().updateItem(editor.context.selectedRow);
    // A conflicting row keeps its caption, because the preview shows the body for it.
    if (!row->conflict)
        ShowCaption(editor, field.text.value_or(String()));
    editor.gChangePageNumber = true;
}

Status ListEdit1MDlgEditPageNumber(ListEdit1MDlgData& editor)
{
    PDEControlDataUpdateSetting(editor.controls[kPageField]);
    if (!editor.gChangePageNumber)
        return kNoError;
    // The flag stays raised on failure, so the next attempt checks again even if nothing more is
    // typed.
    if (!SettlePages(editor, editor.context.selectedRow))
        return kBadArgument;

    if (const FoliosetRow* row = editor.selectedException(); row && !editor.isLocked())
        ShowPageText(editor, row->pageText.value_or(String()));
    editor.gChangePageNumber = false;
    return kNoError;
}

bool bRecheckPageNumber(ListEdit1MDlgData& editor)
{
    if (!editor.selectedException())
        return true;
    // The check can block in an alert, during which the editor may be closed. A copy of the window
    // taken beforehand can still be tested afterwards without touching `editor`.
    const Window window = editor.window;
    // Forces the check to run even if nothing has been typed since the last one.
    editor.gChangePageNumber = true;
    if (ListEdit1MDlgEditPageNumber(editor) == kNoError)
        return true;
    if (window)
        ReturnToRow(editor, editor.context.selectedRow);
    return false;
}

Status ListEdit1MDlgControlClickEvent(ListEdit1MDlgData& editor, const Control& button)
{
    // A disabled button skips the check, so clicking it raises no alert. kEventNotHandled lets the
    // click go on to the button; kNoError ends it here.
    return !button.isEnabled() || bRecheckPageNumber(editor) ? kEventNotHandled : kNoError;
}

void CheckRowBeingLeft(ListEdit1MDlgData& editor, ItemID item)
{
    const DataBrowser browser = editor.browser();
    if (!editor.needErrorCheck || SettlePages(editor, item) || !browser)
        return;

    // Selecting the row again deselects the one the user had moved to, which would otherwise be
    // checked in turn and could raise a second alert.
    editor.needErrorCheck = false;
    browser.setSelectionFlags(DataBrowser::kResetSelection);
    browser.select(item);
    // The selection may itself block in an alert when the row has a conflict, so the browser is
    // tested again before the editor is used.
    if (!browser)
        return;
    browser.setSelectionFlags(kOneRowSelected);
    editor.needErrorCheck = true;
    ReturnToRow(editor, item);
}

} // namespace folioset::editor
