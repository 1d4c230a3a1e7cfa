/*
 * Carries settings between the selected row, the control records and the ticket. Loading a row
 * goes from the row to the records, then to the controls and the ticket. A choice made by the user
 * returns from its record to the row, and finish stapling can also return from the ticket after
 * the constraints have changed it.
 */
#include "folioset/editor/SettingArea.h"

#include "core/ppd/OptionControls.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/ui/ControlText.h"
#include "folioset/lists/RowEdits.h"

namespace folioset::editor {

namespace {

const RowSetting& SettingOf(const ListEdit1MDlgData& editor, std::int32_t controlID)
{
    // The control's key leads to the row's pair of value and text. The ID must belong to a control
    // with a row setting, as those in kSettingControls do, because the result is dereferenced
    // directly.
    return *FindRowSetting(editor.controls.row(controlID).key);
}

void EnableIfShown(const Control& control)
{
    // A control that is hidden is left as it is, so loading a row does not make it active.
    if (control.isVisible())
        control.setEnabled(true);
}

} // namespace

void vListEdit1MDlgUpdateItems(ListEdit1MDlgData& editor)
{
    const FoliosetRow* row = editor.selectedException();
    if (!row)
        return;

    EnableIfShown(editor.control(kPageField));
    EnableIfShown(editor.control(kConstraintsBox));
    ShowPageText(editor, row->pageText.value_or(String()));
    for (const std::int32_t id : kSettingControls) {
        PDEControlData& record = editor.controls[id];
        EnableIfShown(record.control);
        // Else the record would still hold the previous row's choice, and pass it on through the ticket.
        PDEControlDataSetDefaultSetting(record);
        // Replaces the default just set with the row's choice. The control is updated after that,
        // so it shows the final state of the record.
        PDEControlDataSetPPDValueString(record, row->*SettingOf(editor, id).value);
        PDEControlDataUpdateControl(record);
    }
    // Waits until the loop has filled all the records, so the constraint passes do not find a
    // mixture of two rows in the ticket.
    SetToJobTicketValueAtSettingPart(editor);
}

void vDefaultAndDisableForSettingArea(ListEdit1MDlgData& editor)
{
    SetEditTextCFString(editor.control(kPageField), u"", Redraw::Yes);
    for (const std::int32_t id : kSettingControls) {
        const PDEControlData& record = editor.controls[id];
        // Without an option there are no PPD choices from which to show a default.
        if (!record.option)
            continue;
        if (record.kind == ControlKind::CheckBox)
            SetCheckBoxDefaultWithPPDOption(record.control, *record.option);
        else
            SetPopupMenuDefaultWithPPDOption(record.control, *record.option);
    }
    editor.control(kSettingGroup).setEnabled(false);
}

void SetToJobTicketValueAtSettingPart(ListEdit1MDlgData& editor)
{
    // Covers more than kSettingControls: the index print box, the tab position and the tab text go
    // into the ticket too, though they are not loaded from a row here.
    for (const std::int32_t id : {kPrintTypePopup, kTrayPopup, kPunchPopup, kIndexPrintBox, kTabPositionPopup,
                                  kTextOnTabBox, kStaplePopup, kFinishStaplingBox})
        editor.controls.writeToTicket(id);
}

bool TakeSetting(const ListEdit1MDlgData& editor, std::int32_t controlID, FoliosetRow& row)
{
    auto value = PDEControlDataGetPPDValueString(editor.controls[controlID]);
    auto text = PDEControlDataGetPPDAliasString(editor.controls[controlID]);
    // Either half is enough to count as a choice. Both fields are then replaced together, even if
    // one is empty, so the text cannot go on describing an earlier value.
    if (!value && !text)
        return false;

    const RowSetting& setting = SettingOf(editor, controlID);
    row.*setting.value = std::move(value);
    row.*setting.text = std::move(text);
    return true;
}

void vListEdit1MDlgUpdateFLFinishStapling(ListEdit1MDlgData& editor)
{
    FoliosetRow* row = editor.selectedException();
    auto value = PDECustomGetJobTicketPPDDict(editor.session(), key::kFinishStapling);
    auto text = PDECustomGetPPDAliasItem(key::kFinishStapling, value, GetPPDReference(editor.session()));
    // A ticket value without a PPD name does not reach the row, and an unchanged value saves the
    // browser a refresh.
    if (!row || !text || value == row->finishStapling)
        return;

    row->finishStapling = std::move(value);
    row->finishStaplingText = std::move(text);
    editor.browser().updateItems();
}

void ShowPageText(ListEdit1MDlgData& editor, StringView text)
{
    PDEControlData& field = editor.controls[kPageField];
    // The record is set before the control, so both hold the same text and a later check starts
    // from what is shown.
    field.text = text;
    PDEControlDataUpdateControl(field);
    ShowCaption(editor, text);
}

void ShowCaption(const ListEdit1MDlgData& editor, StringView text)
{
    SetStaticTextCFString(editor.control(kPreviewCaption), text, Redraw::Yes);
    // Shortens the text now in the control to fit its bounds, so it has to follow the call that
    // sets it.
    OmitStaticTextWithinBounds(editor.control(kPreviewCaption));
}

} // namespace folioset::editor
