#include "folioset/editor/ListEditor.h"

#include "core/plugin/Module.h"
#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "core/settings/Preferences.h"
#include "core/ui/ControlText.h"
#include "core/util/Lookups.h"
#include "core/util/System.h"
#include "folioset/editor/EditorActions.h"
#include "folioset/editor/EditorUpdate.h"
#include "folioset/editor/ListName.h"
#include "folioset/editor/ListPreview.h"
#include "folioset/editor/PageField.h"
#include "folioset/editor/RowBrowser.h"
#include "folioset/editor/RowColumns.h"
#include "folioset/editor/SettingArea.h"
#include "folioset/jobkeys/SaveJobKeys.h"
#include "folioset/lists/ListOptions.h"
#include "folioset/lists/RowEdits.h"
#include "folioset/lists/SavedLists.h"
#include "folioset/pane/ListBrowser.h"
#include "folioset/pane/PaneConstraints.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"

namespace folioset::editor {

namespace {

using platform::HandlerCall;
namespace event = platform::event;

/// Each control, and one that the customization hides with it.
constexpr std::pair<std::int32_t, std::int32_t> kCompanions[] = {
    {kPrintTypePopup, kPrintTypeLabel}, {kTrayPopup, kTrayLabel},
    {kStapleButton, kStapleSummary},    {kPunchPopup, kPunchLabel},
    {kPunchButton, kPunchSummary},      {kIndexPrintBox, kTabPositionPopup},
    {kIndexPrintBox, kTextOnTabBox},    {kIndexPrintBox, kTabPaperButton},
    {kStaplePopup, kStapleLabel},
};

void SetPdeControlInit(ListEdit1MDlgData& editor, std::int32_t source, std::int32_t destination)
{
    editor.controls[destination].enable = editor.controls[source].enable;
}

Status ListEdit1MDlgCreateDataArgument(std::unique_ptr<Record>& data, PrintSession session)
{
    FoliosetPluginContext* context = FoliosetPluginGetContextArgument(session);
    if (!context)
        return kBadArgument;

    const Value group = DictionaryAt(MyEntryPListCreateCustomDictionaryArgument(session), kListEditGroup);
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

void BeginEditing(ListEdit1MDlgData& editor)
{
    FoliosetPluginContext& context = editor.context;
    editor.entryBefore = context.currentEntry();
    editor.rowsBefore = context.currentRows();

    if (context.editExistingList) {
        pane::FoliosetMain1MReLoadDataArgument(context);
        if (!HasBodyRows(context.currentRows()))
            context.currentRows() = editor.rowsBefore;
    } else {
        context.currentEntry() = NewListEntry(editor.session());
        context.currentRows() = MakeBodyRows();
    }
    RefreshBodyRows(context.currentRows(), editor.session());
    MirrorListOptions(context, context.currentEntry());
}

void UndoEditing(ListEdit1MDlgData& editor)
{
    editor.context.currentEntry() = editor.entryBefore;
    if (editor.context.editExistingList)
        editor.context.currentRows() = editor.rowsBefore;
    else
        MyBrowserTableClearArgument(editor.context);
    editor.gChangePageNumber = false;
}

void ApplyCustomization(ListEdit1MDlgData& editor)
{
    const Value customization = MyEntryPListCreateCustomDictionaryArgument(editor.session());
    const Value group = DictionaryAt(customization, kListEditGroup);
    editor.equipment = FindEquipment(customization, GetPPDReference(editor.session()));
    editor.showsPunchSummary = !IsSwitchedOff(group, key::kPunchOption);
    editor.showsStapleSummary = !IsSwitchedOff(group, key::kStapleOption);
    HideUnusedColumns(editor.browser(), group);
}

Status ListEdit1MDlgActivatedEventHandler(ListEdit1MDlgData& editor)
{
    if (PDECoreIsUserPListUpdated(editor.session()))
        ListEdit1MDlgUpdate(editor, editor.window);
    return kEventNotHandled;
}

void InstallHandlers(ListEdit1MDlgData& editor)
{
    const auto onActivated = [&editor](HandlerCall&, Event&) {
        return ListEdit1MDlgActivatedEventHandler(editor);
    };
    editor.handlers.push_back(editor.window.installHandler({event::kWindowActivated}, onActivated));

    for (const std::int32_t id : {kUpButton, kDownButton, kAddButton, kOKButton}) {
        const auto onClick = [&editor, id](HandlerCall&, Event&) {
            return ListEdit1MDlgControlClickEvent(editor, editor.control(id));
        };
        editor.handlers.push_back(editor.control(id).installHandler({event::kControlClick}, onClick));
    }

    const auto onKeyUp = [&editor](HandlerCall&, Event&) {
        ListEdit1MDlgTextChange(editor);
        return kEventNotHandled;
    };
    editor.handlers.push_back(editor.control(kPageField).installHandler({event::kKeyUp}, onKeyUp));
}

/// Every control to its default, then the list's name into its field.
void ListEdit1MDlgSetControlValues(ListEdit1MDlgData& editor, OptionalText name)
{
    editor.controls.reset();
    PDEControlDataSetPPDValueString(editor.controls[kNameField], name);
    PDEControlDataUpdateControl(editor.controls[kNameField]);
}

Status ListEdit1MDlgOpen(ListEdit1MDlgData& editor, const Window& window, std::int32_t /*argument*/)
{
    if (editor.context.currentList >= kMaxLists)
        return kBadArgument;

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
    editor.browser().setCallbacks({});
    editor.controls.unbind();
    editor.handlers.clear();
    LEPaperViewFinalize(editor.preview);
    editor.window = {};

    if (editor.context.listEditDlg->closeState != CloseState::OK)
        UndoEditing(editor);
    MirrorListOptions(editor.context, editor.context.currentEntry());
    editor.context.bFLCstNeedRefresh = true;
    return kNoError;
}

Status ListEdit1MDlgOnOK(ListEdit1MDlgData& editor, const Window&)
{
    editor.controls.readControls();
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
    if (kind == DataKind::Ticket) {
        SaveJobKeys(context, target);
    } else if (window) {
        const Result<String> name = CopyEditTextCFString(FindPlugInControl(window, kNameField));
        if (!name)
            return name.status();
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
    return editor.saved;
}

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

const core::CoreDialogVTable& folioset::ListEdit1MDlgQueryInterface()
{
    return editor::kListEdit1MVTable;
}
