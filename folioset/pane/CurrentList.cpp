/*
 * Keeps the pane's controls in step with the current list and the switch. MakeCurrent points the
 * context at a slot and shows its name and options, FollowSwitch carries the switch's state to the
 * ticket and the context, and FoliosetMain1MSetControlEnableDisable derives from list count and
 * selection which controls can be used.
 */
#include "folioset/pane/CurrentList.h"

#include "folioset/lists/ListOptions.h"
#include "folioset/lists/SavedLists.h"

namespace folioset::pane {

namespace {

void Show(PDEControlData& record, OptionalText value)
{
    PDEControlDataSetPPDValueString(record, value);
    PDEControlDataUpdateControl(record);
}

} // namespace

void MakeCurrent(FoliosetMain1M& pane, int slot)
{
    FoliosetPluginContext& context = pane.context;
    context.currentList = slot;
    context.editListName = context.currentEntry().name;
    // A slot without a name takes the options of the first slot instead.
    MirrorListOptions(context, context.editListName ? context.currentEntry() : context.listTable.front());

    Show(pane.controls[kNameField], context.editListName.value_or(String()));
    Show(pane.controls[kPunchPopup], context.listPunchOption);
    Show(pane.controls[kStaplePopup], context.listStapleOption);
}

void FollowSwitch(FoliosetMain1M& pane)
{
    // The record must take over the control's state first, because the ticket and the flag below
    // are set from it.
    PDEControlDataUpdateSetting(pane.controls[kSwitch]);
    pane.controls.writeToTicket(kSwitch);
    pane.context.foliosetSettingOn = pane.controls[kSwitch].value == 1;
    if (pane.context.foliosetSettingOn && pane.context.currentEntry().name)
        MakeCurrent(pane, pane.context.currentList);
}

void FoliosetMain1MSetControlEnableDisable(FoliosetMain1M& pane)
{
    const int count = ListCount(pane.context);
    // Without lists the switch cannot stay on. FollowSwitch then passes the new state on to the
    // ticket and the context.
    if (count == 0 && pane.isSwitchedOn()) {
        pane.control(kSwitch).setValue(0);
        FollowSwitch(pane);
    }

    const bool on = pane.isSwitchedOn();
    const auto selected = static_cast<int>(pane.browser().selection());
    // Items count from 1, and 0 means no selection; a sole list can be edited or deleted without
    // being selected.
    const bool hasSubject = selected != 0 || count == 1;
    pane.control(kListBrowser).setEnabled(on);
    pane.control(kListBrowser).setActive(on);
    pane.control(kUpButton).setEnabled(on && selected > 1);
    pane.control(kDownButton).setEnabled(on && selected != 0 && selected < count);
    pane.control(kNewButton).setEnabled(on && (count < kMaxLists || selected == 0));
    pane.control(kDeleteButton).setEnabled(on && hasSubject);
    pane.control(kEditButton).setEnabled(on && hasSubject);
    pane.control(kPunchPopup).setEnabled(true);
    pane.control(kStaplePopup).setEnabled(true);
}

} // namespace folioset::pane
