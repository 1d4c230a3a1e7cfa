/*
 * Carries out what the user does with the switch and the list buttons. The change callback picks
 * the action by control ID; the actions alter the context's tables, have the browser show the
 * result and then ask the core for an update. The editor and the alert block, and the Print dialog
 * may be gone or the lists changed when they return, so the code after them checks before it goes
 * on.
 */
#include "folioset/pane/ListButtons.h"

#include "core/plugin/Accessors.h"
#include "core/plugin/Module.h"
#include "core/ui/Alerts.h"
#include "folioset/lists/RowEdits.h"
#include "folioset/lists/SavedLists.h"
#include "folioset/pane/CurrentList.h"
#include "folioset/pane/ListBrowser.h"
#include "platform/toolbox/Events.h"

namespace folioset::pane {

namespace {

/// The editor on one slot. Afterwards the browser's selection is current again, and in view: the list that
/// was saved, or the one from before. Returns whether the Print dialog is still there.
bool RunEditor(FoliosetMain1M& pane, int slot, const String& name)
{
    FoliosetPluginContext& context = pane.context;
    const int slotBefore = std::exchange(context.currentList, slot);
    // The slot after the last list has no name yet, which is how the editor is told to make a new
    // list instead of changing one.
    context.editExistingList = context.currentEntry().name.has_value();
    context.editListName = name;

    pane.isEditing = true;
    // When the dialog was deleted, pane and context may no longer exist. Nothing of either may be
    // touched on this path, not even isEditing.
    if (CoreDialogOpenArgument(*context.listEditDlg, 0, std::nullopt, pane.session()) == kDialogDeleted)
        return false;
    pane.isEditing = false;

    const ItemID selected = pane.browser().selection();
    // With nothing selected, as after cancelling the very first list, the slot from before the
    // editor is restored.
    MakeCurrent(pane, selected != 0 ? SlotOf(selected) : slotBefore);
    // A list that was saved is in view already.
    if (selected != 0 && context.listEditDlg->closeState == CloseState::Cancel)
        pane.browser().reveal(selected);
    return true;
}

/// Returns whether the Print dialog is still there.
bool NewList(FoliosetMain1M& pane)
{
    // Lists fill the slots from 0 without gaps, so the count is also the first free slot.
    const int count = ListCount(pane.context);
    const auto name = FoliosetMain1MGetNewListNameArgument(pane.context);
    const bool canEdit = pane.context.listEditDlg && name && count < kMaxLists;
    // True also when no editor could open, since the Print dialog is then certainly still there.
    return !canEdit || RunEditor(pane, count, *name);
}

void EditList(FoliosetMain1M& pane, ItemID selected)
{
    FoliosetPluginContext& context = pane.context;
    if (GetDetailCountArgument(context) < kBodyRowCount)
        return;
    const auto name = selected != 0 ? context.listTable.at(SlotOf(selected)).name : std::nullopt;
    // The update is left out only when RunEditor reports the Print dialog gone. An editor that
    // could not be opened still leads to one.
    if (!context.listEditDlg || !name || RunEditor(pane, SlotOf(selected), *name))
        PDECoreUpdateArgument(true, pane.session());
}

/// Without a list the editor opens first, and the ticket takes the switch once it has closed.
void FlipSwitch(FoliosetMain1M& pane)
{
    if (pane.isSwitchedOn() && ListCount(pane.context) == 0) {
        // Set by hand because FollowSwitch, which otherwise does it, has to wait until the editor
        // has closed.
        pane.context.foliosetSettingOn = true;
        if (!NewList(pane))
            return;
    }
    FollowSwitch(pane);
    PDECoreUpdateArgument(true, pane.session());
}

void MoveList(FoliosetMain1M& pane, ItemID selected, ItemID target)
{
    FoliosetPluginContext& context = pane.context;
    // Up on the first item gives target 0, and Down on the last gives a slot equal to the count.
    // Both end here without a change.
    if (selected == 0 || target == 0 || SlotOf(target) >= ListCount(context))
        return;

    // A list's entry and its rows share one slot number, so both tables must be swapped together
    // or the lists would trade contents.
    std::swap(context.listTable.at(SlotOf(selected)), context.listTable.at(SlotOf(target)));
    std::swap(context.listRows.at(SlotOf(selected)), context.listRows.at(SlotOf(target)));
    FoliosetMain1MUpdateBrowserArgument(target, context);

    // Writing stamps the file, which would hide what another dialog has saved.
    const bool isOutdated = IsReloadDue(pane);
    MyBrowserSaveSortedList(context);
    if (isOutdated)
        MyBrowserSynchronismReloadFL(pane);
}

void DeleteList(FoliosetMain1M& pane, ItemID selected)
{
    FoliosetPluginContext& context = pane.context;
    const auto name = selected != 0 ? context.listTable.at(SlotOf(selected)).name : std::nullopt;
    if (!name)
        return;

    const DataBrowser browser = pane.browser();
    const AlertRequest question{
        .message = platform::format(Localized(u"Folioset_DeleteAlert", StringTable::Core), {*name}),
        .buttons = AlertButtons::OKCancel,
    };
    if (MyShowAlertForActEvtArgument(question, pane.session()) != kAlertOK || !browser) {
        browser.reveal(selected);
        return;
    }

    // The lists may have changed behind the alert, and the name is what the user agreed to.
    ReloadIfDue(pane);
    // If another dialog removed slot 0 meanwhile, the list agreed on at slot 1 is now at slot 0.
    // The name no longer matches there, so it is looked up again. If it is not found at all,
    // nothing is deleted and the browser is reloaded.
    const bool hasMoved = context.listTable.at(SlotOf(selected)).name != name;
    const auto slot = hasMoved ? FindListNamed(context, name) : SlotOf(selected);
    if (slot && DeleteSavedList(context, *slot))
        FoliosetMain1MUpdateBrowserArgument(ItemOf(*slot), context);
    else
        MyBrowserSynchronismReloadFL(pane);
    context.bFLCstNeedRefresh = true;
    PDECoreUpdateArgument(true, pane.session());
}

} // namespace

void FoliosetMain1MOnChangedItem(FoliosetMain1M& pane, PDEControlData& record)
{
    // Once the job has been printed, changes to the controls have no effect here.
    if (PDECoreIsPrintedArgument(pane.session()))
        return;

    const ItemID selected = pane.browser().selection();
    switch (record.control.id().id) {
    case kSwitch: FlipSwitch(pane); break;
    case kUpButton: MoveList(pane, selected, selected - 1); break;
    case kDownButton: MoveList(pane, selected, selected + 1); break;
    case kNewButton:
        if (NewList(pane))
            PDECoreUpdateArgument(true, pane.session());
        break;
    case kDeleteButton: DeleteList(pane, selected); break;
    case kEditButton: EditList(pane, selected); break;
    default: break;
    }
}

Status FoliosetMain1MControlHitEvent(FoliosetMain1M& pane, const Event& click)
{
    constexpr int kDoubleClick = 2;
    const auto count = click.get(platform::parameter::kClickCount);
    if (!count)
        return kEventNotHandled;
    // Click counts 1, 2, 2 let the first two through and consume the third; 1, 2, 1, 2 all pass.
    // Up and Down share oldCount, so a click on one counts as the previous click for the other.
    const bool repeats = std::exchange(pane.oldCount, *count) == kDoubleClick && count == kDoubleClick;
    return repeats ? kNoError : kEventNotHandled;
}

std::optional<String> FoliosetMain1MGetNewListNameArgument(const FoliosetPluginContext& context)
{
    const String stem = Localized(u"ListEdit1M_ListNN", StringTable::Localizable);
    for (int number = 1; number <= kMaxLists; ++number) {
        // With 01 and 03 taken, the result ends in 02. As long as there are fewer than kMaxLists
        // lists, at least one number is free, because a list can take up only one.
        if (String name = stem + platform::format(u"%02d", {number}); !FindListNamed(context, name))
            return name;
    }
    return std::nullopt;
}

} // namespace folioset::pane
