/*
 * Runs a dialog from its OptionDialogDesign: the controls are bound on opening, their changes go
 * to the design's callback, and closing unbinds them. For a design with a list option, the choice
 * lives in the current list's entry of the plug-in context, and the popup's record is only a copy
 * that is refreshed from there. OnOK is the one place that writes the choice back to the entry.
 * Saving and loading move the records to and from a dictionary, for the ticket and, if the design
 * says so, for the preference file.
 */
#include "folioset/dialogs/OptionDialog.h"

#include "core/cipher/EncipheredValues.h"
#include "core/constraints/Passes.h"
#include "core/plugin/Module.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Customization.h"
#include "core/ui/ControlText.h"
#include "core/util/Lookups.h"
#include "folioset/pane/PaneConstraints.h"

namespace folioset {

namespace {

// Callers must have checked that the design has a list option; the optional is read here without a
// test, as it is in ListChoice.
PDEControlData& PopupOf(OptionDialogData& dialog)
{
    return dialog.controls[dialog.design.listOption->id.popup];
}

/// The option in the current list's entry; null without a plug-in context.
std::optional<String>* ListChoice(const OptionDialogData& dialog)
{
    FoliosetPluginContext* context = FoliosetPluginGetContextArgument(dialog.session);
    return context ? &(context->currentEntry().*dialog.design.listOption->choice) : nullptr;
}

/// A list without a choice of its own has the PPD's default, never what the dialog showed for another list.
void FollowCurrentList(OptionDialogData& dialog)
{
    PDEControlData& popup = PopupOf(dialog);
    const std::optional<String>* own = ListChoice(dialog);
    // The default steps in both when there is no context and when the entry's option is empty.
    PDEControlDataSetPPDValueString(popup, own && *own ? *own : PPDUIOptionGetDefaultKey(popup.option.get()));
}

void ShowCurrentList(OptionDialogData& dialog)
{
    if (const auto& option = dialog.design.listOption) {
        // The record must be refreshed first, since setControlValues passes that record on to the
        // control and the ticket.
        FollowCurrentList(dialog);
        option->setControlValues(dialog);
    }
}

void ShowBodyOption(const ListOption& option, const Window& window, PrintSession session)
{
    const auto choice = PDECustomGetJobTicketPPDDict(session, option.bodyKey);
    // A choice without an alias leaves the text field as it was.
    if (const auto text = PDECustomGetPPDAliasItem(option.bodyKey, choice, GetPPDReference(session)))
        SetEditTextCFString(FindPlugInControl(window, option.id.bodyText), *text, Redraw::Yes);
}

bool TakesPartIn(DataKind kind, const OptionDialogData& dialog)
{
    // Staple and Punch therefore ignore the preference file, while Index takes part in both kinds.
    return kind == DataKind::Ticket || dialog.design.usesPreferences;
}

std::optional<String> StoredValue(StringView key, const PDEControlData& record, PrintSession session)
{
    auto value = PDEControlDataGetPPDValueString(record);
    // Only typed text goes through the encoding; a popup's or check box's value is stored as it
    // is.
    if (record.kind != ControlKind::EditText)
        return value;
    return MyCFStringCreateCopyWithEncodeArgument(key, value, MyCopyCustomEncryptionKeyArgument(session),
                                                  session);
}

} // namespace

// The controls combine the design's fixed table with what the customization says for the design's
// group.
OptionDialogData::OptionDialogData(const OptionDialogDesign& design, PrintSession session)
    : design(design)
    , session(session)
    , controls(design.controls, MyEntryPListCreateCustomGroupArgument(session, design.group), session)
{
}

Status OptionDialogDeleteData(OptionDialogData& dialog)
{
    dialog.controls.forEach(
        [](const ControlTableEntry&, PDEControlData& record) { PDEControlDataFinalize(record); });
    return kNoError;
}

Status OptionDialogOpen(OptionDialogData& dialog, const Window& window, std::int32_t)
{
    // The callback holds a reference to the dialog, so the binding must not outlive it;
    // OptionDialogClose removes it.
    dialog.controls.bind(window, SetupPPDKeyTableFoliosetMain1M,
                         [&dialog](const Window& owner, PDEControlData& changed, Event&) {
                             dialog.design.onChangedItem(dialog, owner, changed);
                         });
    // All controls first show their records; the popup is then set again from the current list,
    // and the constraints run last, on the final values.
    dialog.controls.forEach(
        [](const ControlTableEntry&, PDEControlData& record) { PDEControlDataUpdateControl(record); });
    ShowCurrentList(dialog);
    if (const auto& option = dialog.design.listOption)
        ShowBodyOption(*option, window, dialog.session);
    return OptionDialogUpdate(dialog, window);
}

Status OptionDialogClose(OptionDialogData& dialog, const Window&)
{
    // Defaults and the constraint passes write to the ticket at once, which a Cancel must take back.
    ShowCurrentList(dialog);
    // Unbinding comes last because ShowCurrentList still writes to the popup's control. If OnOK
    // has stored a new choice, that is what it wrote; otherwise it was the list's earlier one.
    dialog.controls.unbind();
    return kNoError;
}

Status OptionDialogUpdate(OptionDialogData& dialog, const Window& window)
{
    // Without a window the constraints are skipped and the call still succeeds.
    if (window) {
        ApplyDialogConstraints(
            {dialog.controls.workingCopy(), SetupPPDKeyTableFoliosetMain1M, window, dialog.session},
            dialog.design.builtInRules);
    }
    return kNoError;
}

Status OptionDialogOnOK(OptionDialogData& dialog, const Window&)
{
    // The controls are read into the records first, since the popup's choice is taken from its
    // record below.
    dialog.controls.readControls();
    // A list's option is saved with its list, by the list editor.
    dialog.saved = !dialog.design.listOption;
    if (dialog.design.listOption) {
        const auto chosen = PDEControlDataGetPPDValueString(PopupOf(dialog));
        // With no context or no chosen value, the list keeps the option it had.
        if (std::optional<String>* own = ListChoice(dialog); own && chosen)
            *own = chosen;
    }
    return kNoError;
}

Status OptionDialogReset(OptionDialogData& dialog, const Window& window)
{
    // The constraints run after the reset because the default values may break them too.
    dialog.controls.reset();
    return OptionDialogUpdate(dialog, window);
}

Status OptionDialogShowHelp(OptionDialogData&, const Window&)
{
    return kNoError;
}

Status OptionDialogSaveData(OptionDialogData& dialog, const Window& window, const Dictionary& dictionary,
                            DataKind kind)
{
    if (!TakesPartIn(kind, dialog))
        return kNoError;
    // Another list may have become the current one since the dialog was last open.
    if (dialog.design.listOption && !window)
        FollowCurrentList(dialog);
    // Rows without a key, such as the buttons and labels, leave nothing in the dictionary.
    dialog.controls.forEach([&](const ControlTableEntry& row, const PDEControlData& record) {
        if (!row.key.empty())
            dictionary.set(row.key, StoredValue(row.key, record, dialog.session));
    });
    return kNoError;
}

Status OptionDialogLoadData(OptionDialogData& dialog, const Window&, const Dictionary& dictionary,
                            DataKind kind)
{
    if (TakesPartIn(kind, dialog)) {
        // The conversion works on each stored value before it reaches its record; what happens to
        // a key that is absent is the design's choice, Keep or Reset.
        dialog.controls.load(dictionary, dialog.design.ifAbsent, [&](StringView key, StringView stored) {
            return MyCreateCopyKeyValueArgument(key, stored, dialog.session);
        });
    }
    return kNoError;
}

Status OptionDialogGetTitle(OptionDialogData& dialog, std::optional<String>& title)
{
    title = Localized(dialog.design.titleKey, StringTable::Localizable);
    return kNoError;
}

Status OptionDialogGetSummary(OptionDialogData&, const Array&, const Array&)
{
    return kNoError;
}

bool OptionDialogIsSaved(OptionDialogData& dialog)
{
    // After an OK this is true for Index and false for Staple and Punch, whose choice goes into
    // the list's entry.
    return dialog.saved;
}

void OptionDialogOnChangedItem(OptionDialogData& dialog, const Window& window, const PDEControlData& changed)
{
    // On the OK button the popup's choice is written to the ticket before the constraints run; for
    // other controls only the constraints run.
    if (const auto& option = dialog.design.listOption;
        option && changed.control.id().id == option->id.okButton)
        dialog.controls.writeToTicket(option->id.popup);
    OptionDialogUpdate(dialog, window);
}

void OptionDialogSetControlValues(OptionDialogData& dialog)
{
    PDEControlDataUpdateControl(PopupOf(dialog));
    UpdateTicketWithPDEControl(dialog.session, PopupOf(dialog));
}

} // namespace folioset
