/*
 * Opens and closes the editor's window and keeps a copy of the list, so that any ending but OK can
 * be undone. Open binds the controls and handlers, finds the equipment, prepares the preview,
 * loads the list and finally selects the first row. Close takes the callbacks down before it lets
 * go of the window, and then decides whether the list is put back. The handlers hold the editor by
 * reference, so they must be gone before its record is deleted.
 */
#include "folioset/editor/EditorWindow.h"

#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "core/settings/Preferences.h"
#include "core/util/System.h"
#include "folioset/Customization.h"
#include "folioset/editor/EditorActions.h"
#include "folioset/editor/EditorUpdate.h"
#include "folioset/editor/ListPreview.h"
#include "folioset/editor/PageField.h"
#include "folioset/editor/RowBrowser.h"
#include "folioset/editor/RowColumns.h"
#include "folioset/lists/ListOptions.h"
#include "folioset/lists/RowEdits.h"
#include "folioset/pane/ListBrowser.h"
#include "folioset/pane/PaneConstraints.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"

namespace folioset::editor {

namespace {

using platform::HandlerCall;
namespace event = platform::event;

void BeginEditing(ListEdit1MDlgData& editor)
{
    FoliosetPluginContext& context = editor.context;
    // Both copies are made before anything is loaded, because the steps below write into the same
    // entry and rows.
    editor.entryBefore = context.currentEntry();
    editor.rowsBefore = context.currentRows();

    if (context.editExistingList) {
        pane::FoliosetMain1MReLoadDataArgument(context);
        // The file may lack the list, as when it could not be written.
        if (!HasBodyRows(context.currentRows()))
            context.currentRows() = editor.rowsBefore;
    } else {
        // A new list starts with an entry of default options and the body rows alone, whatever its
        // slot held.
        context.currentEntry() = WithDefaultOptions({}, editor.session());
        context.currentRows() = MakeBodyRows();
    }
    RefreshBodyRows(context.currentRows(), editor.session());
    MirrorListOptions(context, context.currentEntry());
}

void UndoEditing(ListEdit1MDlgData& editor)
{
    editor.context.currentEntry() = editor.entryBefore;
    // Only an existing list gets its old rows back; the rows made for a new one are cleared.
    if (editor.context.editExistingList)
        editor.context.currentRows() = editor.rowsBefore;
    else
        MyBrowserTableClearArgument(editor.context);
    // The pending check concerned a row of the discarded edit.
    editor.gChangePageNumber = false;
}

// Needs the window's controls, as it hides browser columns, so Open calls it after binding them.
void ApplyCustomization(ListEdit1MDlgData& editor)
{
    const Value customization = MyEntryPListCreateCustomDictionaryArgument(editor.session());
    editor.equipment = FindEquipment(customization, GetPPDReference(editor.session()));
    editor.showsPunchSummary = !IsSwitchedOff(customization, key::kPunchOption);
    editor.showsStapleSummary = !IsSwitchedOff(customization, key::kStapleOption);
    HideUnusedColumns(editor.browser(), customization);
}

Status ListEdit1MDlgActivatedEventHandler(ListEdit1MDlgData& editor)
{
    // Another dialog may have written the preference file while this window was inactive. The
    // update then cancels the editor; without a change, activation costs no update.
    if (PDECoreIsUserPListUpdated(editor.session()))
        ListEdit1MDlgUpdate(editor, editor.window);
    // Lets the event go on to the other activation handlers.
    return kEventNotHandled;
}

void InstallHandlers(ListEdit1MDlgData& editor)
{
    const auto onActivated = [&editor](HandlerCall&, Event&) {
        return ListEdit1MDlgActivatedEventHandler(editor);
    };
    editor.handlers.push_back(editor.window.installHandler({event::kWindowActivated}, onActivated));

    for (const std::int32_t id : {kUpButton, kDownButton, kAddButton, kOKButton}) {
        // The ID is captured by value, since the loop variable no longer exists when a click
        // arrives.
        const auto onClick = [&editor, id](HandlerCall&, Event&) {
            return ListEdit1MDlgControlClickEvent(editor, editor.control(id));
        };
        editor.handlers.push_back(editor.control(id).installHandler({event::kControlClick}, onClick));
    }

    const auto onKeyUp = [&editor](HandlerCall&, Event&) {
        ListEdit1MDlgTextChange(editor);
        // The key is only observed here, so the event is passed on.
        return kEventNotHandled;
    };
    editor.handlers.push_back(editor.control(kPageField).installHandler({event::kKeyUp}, onKeyUp));
}

} // namespace

void ListEdit1MDlgSetControlValues(ListEdit1MDlgData& editor, OptionalText name)
{
    editor.controls.reset();
    PDEControlDataSetPPDValueString(editor.controls[kNameField], name);
    PDEControlDataUpdateControl(editor.controls[kNameField]);
}

Status ListEdit1MDlgOpen(ListEdit1MDlgData& editor, const Window& window, std::int32_t /*argument*/)
{
    // Slots run from 0 to kMaxLists - 1; another value is refused before anything is bound or
    // changed.
    if (editor.context.currentList >= kMaxLists)
        return kBadArgument;

    // From here on isOpen() is true, without which the update would return at once.
    editor.window = window;
    editor.needErrorCheck = true;
    editor.controls.bind(window, SetupPPDKeyTableFoliosetMain1M,
                         [&editor](const Window&, PDEControlData& record, Event&) {
                             ListEdit1MDlgOnChangedItem(editor, record);
                         });
    InstallHandlers(editor);
    ApplyCustomization(editor);
    if (GetSystemVersion() >= kSystem10_3)
        editor.control(kSettingGroup)
            .setData(platform::tag::kFontStyle, {.font = platform::ControlFont::Mini});
    // Emptied before the new preview is made, so that nothing cached for an earlier list is shown.
    editor.context.previewCache.reset();
    editor.preview = LEPaperViewInitialize(window, editor.session());

    BeginEditing(editor);
    ListEdit1MDlgSetControlValues(editor, editor.context.editListName);
    window.setKeyboardFocus(editor.control(kNameField));

    // Last, since the update that the selection runs may close the editor again.
    ConnectRowBrowser(editor);
    ShowRows(editor, 1);
    return kNoError;
}

Status ListEdit1MDlgClose(ListEdit1MDlgData& editor, const Window&)
{
    // The browser's callbacks go first, so that taking the window apart cannot run selection code.
    editor.browser().setCallbacks({});
    editor.controls.unbind();
    editor.handlers.clear();
    LEPaperViewFinalize(editor.preview);
    editor.window = {};

    // An editor cancelled because the preference file changed comes through here too, and its
    // edits are dropped.
    if (editor.context.listEditDlg->closeState != CloseState::OK)
        UndoEditing(editor);
    // Follows the undo, so that the entry mirrored is the one that finally stands.
    MirrorListOptions(editor.context, editor.context.currentEntry());
    editor.context.bFLCstNeedRefresh = true;
    return kNoError;
}

} // namespace folioset::editor
