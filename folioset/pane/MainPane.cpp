/*
 * Implements the pane's callbacks, which the core reaches through the table at the end. Creating
 * makes the record, embedding binds it to the nib's controls, and opening fills the controls
 * before the browser is shown. From then on updates run the constraints, and saving writes the
 * controls to the ticket or the list's name to the other target. The record refers to the plug-in
 * context, which holds the lists and has to outlive it. Values travel between record, controls and
 * ticket, and FollowSwitch brings the current list back in after they were replaced.
 */
#include "folioset/pane/MainPane.h"

#include "core/constraints/Passes.h"
#include "core/plugin/Accessors.h"
#include "core/plugin/Module.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Customization.h"
#include "core/settings/Preferences.h"
#include "core/ui/Alerts.h"
#include "core/ui/Windows.h"
#include "core/util/Lookups.h"
#include "folioset/lists/RowChecks.h"
#include "folioset/lists/SavedLists.h"
#include "folioset/pane/CurrentList.h"
#include "folioset/pane/ListBrowser.h"
#include "folioset/pane/ListButtons.h"
#include "folioset/pane/PaneConstraints.h"
#include "folioset/pane/PaneWindows.h"
#include "folioset/shared/Summary.h"
#include "platform/toolbox/Events.h"

namespace folioset::pane {

namespace {

// Only the end marker, so the pane adds no rules of its own to the constraint pass in
// FoliosetMain1MOnUpdate.
const std::array cstDefinitionFoliosetMain1M{EndRule()};

// The controls that appear in the summary, each with the string key of its title.
constexpr shared::SummaryKeyEntry kSummaryKeyTable[] = {
    {kSwitch, u"Folioset_FoliosetSetting"},
    {kNameField, u"Folioset_ListName"},
};

/// None while the name field is empty, as it is in a pane that was never opened.
std::optional<String> ShownListName(const FoliosetMain1M& pane)
{
    const std::optional<String>& name = pane.controls[kNameField].text;
    return CFStringIsEmpty(name) ? std::nullopt : name;
}

Status FoliosetMain1MCreateData(std::unique_ptr<Record>& data, PrintSession session)
{
    FoliosetPluginContext* context = FoliosetPluginGetContextArgument(session);
    // The record keeps a reference to the context, so without one it cannot be built.
    if (!context)
        return kBadArgument;
    data = std::make_unique<FoliosetMain1M>(*context,
                                            MyEntryPListCreateCustomGroupArgument(session, kMainGroup));
    // Paired with the delete call in FoliosetMain1MDeleteData.
    PDECoreCreateCSTHelpTableArgument(session);
    return kNoError;
}

Status FoliosetMain1MDeleteData(FoliosetMain1M& pane)
{
    // Takes the browser's callbacks away first, as they refer to the pane that is about to go.
    CloseListBrowser(pane);
    PDECoreDeleteCSTHelpTableArgument(pane.session());
    ReleaseUIConstrainstPPDListForEveryUserPaneArgument(pane.session());
    return kNoError;
}

Status FoliosetMain1MOnEmbed(FoliosetMain1M& pane, const Control& userPane, const Control& /*detailGroup*/)
{
    if (const Status status = EmbedControlsFromNib(kNibName, u"Folioset1M", userPane); status != kNoError)
        return status;
    // The nib's controls must be in the window by now, since the records are bound to them here.
    pane.controls.bind(userPane.window(), SetupPPDKeyTableFoliosetMain1M,
                       [&pane](const Window&, PDEControlData& record, Event&) {
                           FoliosetMain1MOnChangedItem(pane, record);
                       });
    // Has to be read before CloseListBrowser shrinks the browser to 1 by 1. OpenListBrowser
    // restores this size later.
    pane.browserLayout = pane.control(kListBrowser).bounds();
    CloseListBrowser(pane);
    return kNoError;
}

void FoliosetMain1MSetControlValues(FoliosetMain1M& pane)
{
    pane.controls.publish();

    FoliosetPluginContext& context = pane.context;
    const auto shown = ShownListName(pane);
    // The record's name may differ from the context's after a load. If a list has exactly the
    // shown name it becomes current; otherwise the context keeps the list it had.
    if (context.editListName && context.editListName != shown) {
        if (const auto slot = FindListNamed(context, shown, Case::Exact))
            MakeCurrent(pane, *slot);
    }
    FollowSwitch(pane);
}

/// A ticket's choices are not taken over: every job starts with the defaults.
Status FoliosetMain1MLoadData(FoliosetMain1M& pane, const Dictionary&, DataKind kind)
{
    if (kind == DataKind::Ticket)
        pane.controls.forEach([](auto&, PDEControlData& record) { PDEControlDataSetDefaultSetting(record); });
    // Before embedding there are no controls to write to. The records keep their values, and
    // opening the pane publishes them.
    if (PDECoreIsEmbededArgument(pane.session())) {
        pane.context.bFLCstNeedRefresh = true;
        FoliosetMain1MSetControlValues(pane);
    }
    return kNoError;
}

/// A refused Print opens the pane again without closing it.
Status FoliosetMain1MOnOpen(FoliosetMain1M& pane)
{
    if (PDECoreIsInitializedArgument(pane.session()))
        FoliosetMain1MSetControlValues(pane);
    else if (const auto ticket = GetPPDDict(pane.session()))
        FoliosetMain1MLoadData(pane, *ticket, DataKind::Ticket);

    // Both buttons get the same handler, so a click on either is compared with the last click on
    // the two.
    const auto onClick = [&pane](platform::HandlerCall&, Event& click) {
        return FoliosetMain1MControlHitEvent(pane, click);
    };
    pane.handlers = {
        .up = pane.control(kUpButton).installHandler({platform::event::kControlClick}, onClick),
        .down = pane.control(kDownButton).installHandler({platform::event::kControlClick}, onClick),
        .window = WatchDialogWindow(pane),
    };

    // Comes after the control values, because SlotToSelect reads the switch to decide between the
    // chosen list and the first.
    OpenListBrowser(pane);
    pane.context.bFLCstNeedRefresh = true;
    pane.bOpenedFoliosetMain1MLocal = true;
    return kNoError;
}

Status FoliosetMain1MOnClose(FoliosetMain1M& pane)
{
    pane.bOpenedFoliosetMain1MLocal = false;
    // Replacing the handlers removes them, so no click or window event reaches a closed pane.
    pane.handlers = {};
    CloseListBrowser(pane);
    return kNoError;
}

Status FoliosetMain1MOnUpdate(FoliosetMain1M& pane, bool /*byUser*/)
{
    // The editor changes the current list in place, and a reload or a constraint pass now would
    // work on a half-edited one.
    if (pane.isEditing)
        return kNoError;

    const PrintSession session = pane.session();
    // Comes before the constraints, so that they judge the lists as they now are in the file.
    ReloadIfDue(pane);
    ApplyPaneConstraints({pane.controls.workingCopy(), SetupPPDKeyTableFoliosetMain1M,
                          PDECoreGetRootWindowArgument(session), session},
                         cstDefinitionFoliosetMain1M, pane.ppdConstTLocalFoliosetMain1M);
    // The flag is cleared as it is read, so the costly full pass runs once for each request. The
    // items are then redrawn, because the pass may have changed their conflict icons.
    if (std::exchange(pane.context.bFLCstNeedRefresh, false)) {
        oFLCstUpdateUIConstraintsFullArgument(pane.context);
        pane.browser().updateItems();
    }

    if (PDECoreIsOpenPDEArgument(session)) {
        // The records take the controls' state first; only then may enabling and the ticket build
        // on it.
        pane.controls.readControls();
        shared::FoliosetDetailViewUpdateArgument(pane.context.detailView, session);
        FoliosetMain1MSetControlEnableDisable(pane);
    }
    // Also done for a closed pane.
    pane.controls.followTicket();
    return kNoError;
}

bool ConfirmConflictingList(PrintSession session)
{
    const AlertRequest question{
        .message = Localized(u"FoliosetMain1MOnOK", StringTable::Localizable),
        .buttons = AlertButtons::OKCancel,
    };
    return MyShowAlertForActEvtArgument(question, session) == kAlertOK;
}

Status FoliosetMain1MOnOK(FoliosetMain1M& pane)
{
    const PrintSession session = pane.session();
    // Brings the conflict marks up to date, as the question below depends on the current list's
    // mark.
    oFLCstUpdateUIConstraintsFullArgument(pane.context);
    // A conflicting list does no harm while the switch is off, so the user is asked only when it
    // is on.
    const bool conflicts = pane.controls[kSwitch].value == 1 && pane.context.currentEntry().conflictMark;
    const bool confirmed = !conflicts || ConfirmConflictingList(session);
    // The Print dialog can vanish while the alert is up, and the pane with it. The session was
    // copied beforehand so that this can be asked without touching the pane.
    if (!FoliosetPluginGetContextArgument(session))
        return kFailed;

    // Writing stamps the file, which would hide what another dialog has saved behind the alert.
    ReloadIfDue(pane);
    if (const auto name = ShownListName(pane)) {
        const UserPList preferences = CreateUserPListDictionaryArgument(session);
        preferences.set(kChosenListKey, *name);
        WriteUserPlistDictionaryArgument(session, preferences);
    }
    // Set even when the user declines, and the name is written then too. The next OpenListBrowser
    // uses the flag once to choose its scroll position.
    pane.leftWithOK = true;
    return confirmed ? kNoError : kFailed;
}

Status FoliosetMain1MOnReset(FoliosetMain1M& pane)
{
    pane.controls.reset();
    // Must follow the reset, which has put the switch and the hidden fields back to their
    // defaults.
    FollowSwitch(pane);
    FoliosetMain1MSetControlEnableDisable(pane);
    return kNoError;
}

Status FoliosetMain1MSaveData(FoliosetMain1M& pane, const Dictionary& target, DataKind kind)
{
    // Settles reloads and constraints first, so that the values saved are those the constraints
    // have left.
    FoliosetMain1MOnUpdate(pane, false);
    if (pane.bOpenedFoliosetMain1MLocal)
        pane.controls.readControls();

    // The ticket receives every control's value, any other target only the name of the list. An
    // empty name is not written, so a name already there stays.
    if (kind == DataKind::Ticket)
        pane.controls.save(target);
    else if (const auto name = ShownListName(pane))
        target.set(kChosenListKey, *name);

    // The ticket has the last word on the switch. If it does not mention the setting, the context
    // keeps its state.
    if (const auto setting = PDECustomGetJobTicketPPDDict(pane.session(), key::kSetting))
        pane.context.foliosetSettingOn = setting == choice::kTrue;

    // A job that the constraints bar from per-page settings does not mention them.
    const bool isRuledOut = !pane.context.foliosetSettingOn && !pane.control(kSwitch).isEnabled();
    if (kind == DataKind::Ticket && isRuledOut)
        target.remove(key::kSetting);
    return kNoError;
}

Status FoliosetMain1MGetTitle(Record&, std::optional<String>& title)
{
    title = Localized(u"Folioset_Title", StringTable::Localizable);
    return kNoError;
}

Status FoliosetMain1MGetSummary(FoliosetMain1M& pane, const Array& titles, const Array& values)
{
    // Asks the ticket and not the check box, so the summary tells what the job will do. The list's
    // name is passed on only when the setting is on.
    const bool isOn = PDECustomGetJobTicketPPDDict(pane.session(), key::kSetting) == choice::kTrue;
    shared::AppendSummary({titles, values}, pane.controls, kSummaryKeyTable, pane.session(),
                          isOn ? pane.controls[kNameField].text : std::nullopt);
    return kNoError;
}

// Slot fits the functions that take the pane's own record type into the table. Creation and title
// need no such record and go in directly.
constexpr PDEPluginVTable kFoliosetMain1MVTable{
    .CreateContext = FoliosetMain1MCreateData,
    .ReleaseContext = Slot<FoliosetMain1MDeleteData>,
    .OnEmbed = Slot<FoliosetMain1MOnEmbed>,
    .OnOpen = Slot<FoliosetMain1MOnOpen>,
    .OnClose = Slot<FoliosetMain1MOnClose>,
    .OnUpdate = Slot<FoliosetMain1MOnUpdate>,
    .OnOK = Slot<FoliosetMain1MOnOK>,
    .OnReset = Slot<FoliosetMain1MOnReset>,
    .SaveData = Slot<FoliosetMain1MSaveData>,
    .LoadData = Slot<FoliosetMain1MLoadData>,
    .GetTitle = FoliosetMain1MGetTitle,
    .GetSummary = Slot<FoliosetMain1MGetSummary>,
};

} // namespace

} // namespace folioset::pane

const core::PDEPluginVTable& folioset::FoliosetMain1MQueryInterface()
{
    return pane::kFoliosetMain1MVTable;
}
