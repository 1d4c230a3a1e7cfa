/*
 * Supplies the table of functions through which the dialog core runs the list editor, from
 * creating its record to saving. Opening, closing and updating are done elsewhere; the functions
 * here create the record, check the input on OK and store the result. OnOK checks and marks the
 * record as saved, while SaveData does the writing: job keys for a ticket, otherwise the list
 * itself under the name in the window. The rows need no copying back, because they are edited in
 * place in the context.
 */
#include "folioset/editor/ListEditor.h"

#include "core/plugin/Module.h"
#include "core/settings/Customization.h"
#include "core/ui/ControlText.h"
#include "core/util/Lookups.h"
#include "folioset/editor/EditorUpdate.h"
#include "folioset/editor/EditorWindow.h"
#include "folioset/editor/ListName.h"
#include "folioset/editor/PageField.h"
#include "folioset/jobkeys/SaveJobKeys.h"
#include "folioset/lists/SavedLists.h"
#include "folioset/pane/ListBrowser.h"

namespace folioset::editor {

namespace {

/// Each control, and one that the customization hides with it.
constexpr std::pair<std::int32_t, std::int32_t> kCompanions[] = {
    {kPrintTypePopup, kPrintTypeLabel}, {kTrayPopup, kTrayLabel},
    {kStapleButton, kStapleSummary},    {kPunchPopup, kPunchLabel},
    {kPunchButton, kPunchSummary},      {kIndexPrintBox, kTabPositionPopup},
    {kIndexPrintBox, kTextOnTabBox},    {kIndexPrintBox, kTabPaperButton},
    {kStaplePopup, kStapleLabel},
};

// Overwrites the companion's own flag, so the customization needs to name only the first control
// of a pair. For instance, hiding kTrayPopup hides kTrayLabel too.
void SetPdeControlInit(ListEdit1MDlgData& editor, std::int32_t source, std::int32_t destination)
{
    editor.controls[destination].enable = editor.controls[source].enable;
}

Status ListEdit1MDlgCreateDataArgument(std::unique_ptr<Record>& data, PrintSession session)
{
    FoliosetPluginContext* context = FoliosetPluginGetContextArgument(session);
    // Without a context there is no list to edit, and `data` is left untouched.
    if (!context)
        return kBadArgument;

    const Value group = MyEntryPListCreateCustomGroupArgument(session, kListEditGroup);
    // The record keeps a reference to the context, which therefore has to outlive it.
    auto editor = std::make_unique<ListEdit1MDlgData>(*context, group);
    for (const auto& [control, companion] : kCompanions)
        SetPdeControlInit(*editor, control, companion);
    data = std::move(editor);
    return kNoError;
}

Status ListEdit1MDlgDeleteData(ListEdit1MDlgData& editor)
{
    editor.controls.forEach([](auto&, PDEControlData& record) { PDEControlDataFinalize(record); });
    return kNoError;
}

Status ListEdit1MDlgOnOK(ListEdit1MDlgData& editor, const Window&)
{
    // Brings what is in the window into the records before the checks run.
    editor.controls.readControls();
    // The checks run from left to right and stop at the first that fails. Whether the name is free
    // is asked last, once the name and the page text have passed; `saved` stays false unless all
    // three succeed.
    if (!CheckNameKeepsItsRules(editor) || !bRecheckPageNumber(editor) || !CheckNameIsFree(editor))
        return kBadArgument;
    editor.saved = true;
    return kNoError;
}

/// Leaves the rows alone, so the update shows the selected one again.
Status ListEdit1MDlgReset(ListEdit1MDlgData& editor, const Window& window)
{
    ListEdit1MDlgSetControlValues(editor, std::nullopt);
    return ListEdit1MDlgUpdate(editor, window);
}

Status ListEditSaveData(FoliosetPluginContext& context, const Window& window, const Dictionary& target,
                        DataKind kind)
{
    // The job keys come from the context and need no window. The list does, because its name is
    // read from the field; without a window it is not stored, and that is no error.
    if (kind == DataKind::Ticket) {
        SaveJobKeys(context, target);
    } else if (window) {
        const Result<String> name = CopyEditTextCFString(FindPlugInControl(window, kNameField));
        // A name that cannot be read ends the save before the list is stored.
        if (!name)
            return name.status();
        // The list is stored first, and the result of storing it is what the pane's browser is
        // updated with.
        pane::FoliosetMain1MUpdateBrowserArgument(StoreEditedList(context, target, *name), context);
    }
    return kNoError;
}

Status ListEdit1MDlgSaveData(ListEdit1MDlgData& editor, const Window& window, const Dictionary& target,
                             DataKind kind)
{
    return ListEditSaveData(editor.context, window, target, kind);
}

/// The lists come from the pane, and the job keys are never read back.
Status ListEdit1MDlgLoadData(Record&, const Window&, const Dictionary&, DataKind)
{
    return kNoError;
}

Status ListEdit1MDlgGetTitle(Record&, std::optional<String>& title)
{
    title = Localized(u"ListEdit1M_Title", StringTable::Localizable);
    return kNoError;
}

/// The pane's summary already names the list.
Status ListEdit1MDlgGetSummary(Record&, const Array&, const Array&)
{
    return kNoError;
}

bool ListEdit1MDlgIsSaved(ListEdit1MDlgData& editor)
{
    // Becomes true when OnOK succeeds and is not set back here; each new editor starts with false.
    return editor.saved;
}

// Slot wraps the functions that take the editor's own record type. Those that take a plain Record,
// and the one that creates it, are entered directly.
constexpr CoreDialogVTable kListEdit1MVTable{
    .CreateData = ListEdit1MDlgCreateDataArgument,
    .DeleteData = Slot<ListEdit1MDlgDeleteData>,
    .Open = Slot<ListEdit1MDlgOpen>,
    .Close = Slot<ListEdit1MDlgClose>,
    .Update = Slot<ListEdit1MDlgUpdate>,
    .OnOK = Slot<ListEdit1MDlgOnOK>,
    .Reset = Slot<ListEdit1MDlgReset>,
    .SaveData = Slot<ListEdit1MDlgSaveData>,
    .LoadData = ListEdit1MDlgLoadData,
    .GetTitle = ListEdit1MDlgGetTitle,
    .GetSummary = ListEdit1MDlgGetSummary,
    .IsSaved = Slot<ListEdit1MDlgIsSaved>,
};

} // namespace

} // namespace folioset::editor

// The table is a constant with static storage, so the reference stays valid after the call.
const core::CoreDialogVTable& folioset::ListEdit1MDlgQueryInterface()
{
    return editor::kListEdit1MVTable;
}
