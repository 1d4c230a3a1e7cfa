/*
 * Fills the pane's browser with one item for each saved list and keeps its selection, the
 * context's current list and the controls in step. Opening, reloading and editing all come
 * together in ShowLists, which rebuilds the items, selects one and makes it current. List names
 * and marks are read from the context's list table whenever the browser asks for a cell, so the
 * table has to be loaded before the items are added. The callbacks hold the pane by reference and
 * are there only between opening and closing.
 */
#include "folioset/pane/ListBrowser.h"

#include "core/plugin/Context.h"
#include "core/settings/Preferences.h"
#include "folioset/ListIcons.h"
#include "folioset/lists/SavedLists.h"
#include "folioset/pane/CurrentList.h"

#include <algorithm>

namespace folioset::pane {

namespace {

using platform::ItemMessage;

constexpr FourCC kNameColumn = "name"_cc;
// One past the last slot a list can have, so its item number never matches an item that ShowLists
// has added.
constexpr int kNoList = kMaxLists;

FoliosetMain1M& PaneOf(FoliosetPluginContext& context)
{
    // Unchecked: the context's paneData must already be set, and must be this pane's record.
    return static_cast<FoliosetMain1M&>(*context.paneData);
}

Status MyBrowserSetGetItemData(const FoliosetPluginContext& context, ItemID item, FourCC property,
                               platform::ItemData& cell)
{
    if (property == kNameColumn) {
        const FoliosetListEntry& entry = context.listTable.at(SlotOf(item));
        cell.text = entry.name;
        if (entry.conflictMark)
            cell.icon = GetFLIconRefArgument(kConflictingListIcon);
    }
    return kNoError;
}

void MyBrowserNotification(FoliosetMain1M& pane, ItemID item, ItemMessage message)
{
    // ShowLists empties the browser before it refills it. A selection change reported at that
    // moment is skipped, as ShowLists sets the controls itself once the new selection stands.
    const bool isBeingRefilled = pane.browser().itemCount() == 0;
    if (message == ItemMessage::Selected)
        MakeCurrent(pane, SlotOf(item));
    else if (message == ItemMessage::SelectionChanged && !isBeingRefilled)
        FoliosetMain1MSetControlEnableDisable(pane);
}

/// One item for each list, with that slot's selected and current.
void ShowLists(FoliosetMain1M& pane, int slot)
{
    const DataBrowser browser = pane.browser();
    browser.removeAllItems();
    browser.addNumberedItems(ListCount(pane.context));
    browser.select(ItemOf(slot));

    // A closed pane's browser tells nobody of that selection.
    MakeCurrent(pane, slot);
    FoliosetMain1MSetControlEnableDisable(pane);
}

/// The list of that name while the switch is on, else the first.
int SlotToSelect(const FoliosetMain1M& pane, OptionalText name)
{
    if (ListCount(pane.context) == 0)
        return kNoList;
    return pane.isSwitchedOn() ? FindListNamed(pane.context, name).value_or(0) : 0;
}

void LoadRows(FoliosetPluginContext& context)
{
    // The rows are cleared first, so none stay behind in a slot whose list has gone. The flag set
    // at the end makes the next FoliosetMain1MOnUpdate work out the conflicts again.
    context.listRows = {};
    MyListEditBrowserLoadDataAllArgument(context);
    context.listRowsLoaded = true;
    context.bFLCstNeedRefresh = true;
}

/// Returns the name of the list that was chosen last. Rows that are loaded already stay in the order that the
/// user gave them, unless the lists are no longer the same.
std::optional<String> LoadOnOpen(FoliosetPluginContext& context)
{
    // A copy, because the next call loads the table anew and the old names are needed for the
    // comparison.
    const auto before = context.listTable;
    const auto chosenInFile = MyMainBrowserLoadDataArgument(context);
    const auto name = &FoliosetListEntry::name;
    // Only names and their order count here. Two lists that have changed places make the tables
    // differ, and then all rows are read again.
    if (!context.listRowsLoaded || !std::ranges::equal(before, context.listTable, {}, name, name))
        LoadRows(context);

    // The file's choice may be another dialog's.
    return context.editListName ? context.editListName : chosenInFile;
}

} // namespace

void OpenListBrowser(FoliosetMain1M& pane)
{
    const DataBrowser browser = pane.browser();
    const platform::Rect& layout = pane.browserLayout;
    // CloseListBrowser has shrunk the browser to 1 by 1, so the size comes from the layout noted
    // at embedding.
    browser.control().setBounds(browser.control().bounds().resizedTo(layout.width(), layout.height()));
    browser.control().setVisible(true);
    browser.setSelectionFlags(DataBrowser::kSelectOnlyOne | DataBrowser::kNeverEmptySelection);
    browser.setCallbacks({
        .itemData = [&pane](const DataBrowser&, ItemID item, FourCC property, platform::ItemData& cell,
                            bool) { return MyBrowserSetGetItemData(pane.context, item, property, cell); },
        .notification = [&pane](const DataBrowser&, ItemID item,
                                ItemMessage message) { MyBrowserNotification(pane, item, message); },
    });

    const int slot = SlotToSelect(pane, LoadOnOpen(pane.context));
    ShowLists(pane, slot);

    // Leaves some lists visible above the chosen one: slot 5 reveals the item of slot 3, or that
    // of slot 4 after OK. The test for slot 2 or higher keeps the item number at 1 or above.
    const int listsAbove = std::exchange(pane.leftWithOK, false) ? 1 : 2;
    browser.setScrollPosition({});
    if (slot >= 2 && slot != kNoList)
        browser.reveal(ItemOf(slot - listsAbove), DataBrowser::Reveal::Centered);
}

void CloseListBrowser(FoliosetMain1M& pane)
{
    const DataBrowser browser = pane.browser();
    browser.setCallbacks({});
    browser.control().setVisible(false);
    browser.control().setBounds(browser.control().bounds().resizedTo(1, 1));
}

void MyBrowserSynchronismReloadFL(FoliosetMain1M& pane)
{
    FoliosetPluginContext& context = pane.context;
    MyMainBrowserLoadDataArgument(context);
    LoadRows(context);

    // If the current list has gone, SlotToSelect falls back to the first one. Without a current
    // list nothing is selected, even when there are lists.
    const int slot = context.editListName ? SlotToSelect(pane, context.editListName) : kNoList;
    pane.browser().setSelectionFlags(DataBrowser::kResetSelection);
    ShowLists(pane, slot);
    pane.browser().reveal(ItemOf(slot), DataBrowser::Reveal::Centered);
}

bool IsReloadDue(const FoliosetMain1M& pane)
{
    return !pane.isEditing && !PDECoreGetContextArgument(pane.session())->alertWindow
           && PDECoreIsUserPListUpdated(pane.session());
}

void ReloadIfDue(FoliosetMain1M& pane)
{
    if (IsReloadDue(pane)) {
        MyBrowserSynchronismReloadFL(pane);
        // Marks the file's present state as seen, so that the next check does not reload for the
        // same change.
        PDECoreSyncUserPListTimeStamp(pane.session());
    }
}

void FoliosetMain1MUpdateBrowserArgument(ItemID item, FoliosetPluginContext& context)
{
    FoliosetMain1M& pane = PaneOf(context);
    if (item == 0) {
        FoliosetMain1MSetControlEnableDisable(pane);
        return;
    }
    const int count = ListCount(context);
    // After the last of three lists is deleted, item 3 is slot 2 and the count is 2, so slot 1 is
    // selected.
    ShowLists(pane, count > 0 ? std::min(SlotOf(item), count - 1) : kNoList);
    pane.browser().reveal(pane.browser().selection());
}

std::size_t FoliosetMain1MReLoadDataArgument(FoliosetPluginContext& context)
{
    const ItemID selected = PaneOf(context).browser().selection();
    if (selected == 0)
        return 0;
    // Must come before the reading, which is given only the context and no slot.
    context.currentList = SlotOf(selected);
    return MyListEditBrowserLoadDataArgument(context);
}

} // namespace folioset::pane
