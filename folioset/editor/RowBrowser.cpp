/*
 * Connects the row browser to the editor and reacts to its selection. A deselected row has its
 * pages checked, a selected one becomes the context's current row and is loaded into the controls,
 * and a finished change refreshes the buttons and the preview. Refilling the browser passes
 * through an empty state, in which notifications are ignored.
 */
#include "folioset/editor/RowBrowser.h"

#include "core/util/System.h"
#include "folioset/editor/ConflictAlert.h"
#include "folioset/editor/EditorUpdate.h"
#include "folioset/editor/ListPreview.h"
#include "folioset/editor/PageField.h"
#include "folioset/editor/RowColumns.h"
#include "folioset/editor/SettingArea.h"

namespace folioset::editor {

namespace {

using platform::ItemMessage;

void OnRowSelected(ListEdit1MDlgData& editor, ItemID item)
{
    // Set first, because the steps below work on whichever row the context names as selected.
    editor.context.selectedRow = item;
    editor.context.conflictAlertRow = 0;
    // For a conflicting row the proposals come before its settings are loaded. When the offer
    // returns false, nothing more is done with the selection here.
    if (RowOfItem(editor.rows(), item).conflict && !OfferProposals(editor, item))
        return;

    if (!editor.selectedException()) {
        vDefaultAndDisableForSettingArea(editor);
        SetToJobTicketValueAtSettingPart(editor);
    }
    // An exception row is loaded by the update.
    ListEdit1MDlgUpdate(editor, editor.window);
}

void MyBrowserNotification(ListEdit1MDlgData& editor, ItemID item, ItemMessage message)
{
    // ShowRows empties the browser before filling it. A deselection reported in between carries an
    // item number that may already belong to a different row, so checking it could alter or reject
    // the wrong one.
    const bool isBeingRefilled = editor.browser().itemCount() == 0;
    if (!editor.isOpen() || isBeingRefilled)
        return;

    switch (message) {
    case ItemMessage::Deselected: CheckRowBeingLeft(editor, item); break;
    case ItemMessage::Selected: OnRowSelected(editor, item); break;
    case ItemMessage::SelectionChanged:
        UpdateAvailability(editor);
        LEPaperViewUpdate(editor.window, editor.preview.get());
        break;
    }
}

} // namespace

// The callbacks hold `editor` by reference, so it must stay at the same address for as long as the
// browser can call them.
void ConnectRowBrowser(ListEdit1MDlgData& editor)
{
    const DataBrowser browser = editor.browser();
    browser.setSelectionFlags(kOneRowSelected);
    browser.setCallbacks({
        .itemData = [&editor](const DataBrowser&, ItemID item, FourCC property, platform::ItemData& cell,
                              bool) { return MyBrowserSetGetItemData(editor.context, item, property, cell); },
        .notification = [&editor](const DataBrowser&, ItemID item,
                                  ItemMessage message) { MyBrowserNotification(editor, item, message); },
        .compare =
            [&editor](const DataBrowser&, ItemID first, ItemID second, FourCC property) {
                return MyBrowserItemComparison(editor.rows(), first, second, property);
            },
    });
}

bool ShowRows(ListEdit1MDlgData& editor, ItemID selection)
{
    const DataBrowser browser = editor.browser();
    // Read before the items are removed and restored once they are back, so that the list does not
    // jump when a row is edited.
    const DataBrowser::ScrollPosition scrolled = browser.scrollPosition();
    browser.removeAllItems();
    browser.addNumberedItems(editor.rows().size());
    browser.setScrollPosition(scrolled);
    // Comes last because it can block in an alert. Afterwards the local browser handle is tested,
    // not the editor, which may be gone.
    browser.select(selection);
    return static_cast<bool>(browser);
}

void RevealRow(const ListEdit1MDlgData& editor, ItemID item)
{
    if (GetSystemVersion() >= kSystem10_3)
        editor.browser().reveal(item);
}

} // namespace folioset::editor
