/*
 * Runs a sub-dialog as a modal window, driven by a table of optional slots. CoreDialogOpenArgument
 * creates the window, calls Open, saves the settings into a snapshot and blocks in runModal;
 * meanwhile the command handler turns commands into a closeState, on which CoreDialogClose acts.
 * Cancel loads the snapshot back, OK writes the preferences, and the other states do neither.
 * Running dialogs are linked through Run, by which inner dialogs are found and a deleted record is
 * noticed. CoreDialogCreateDataArgument comes first, and its ops table must outlive the record.
 */
#include "core/ui/CoreDialog.h"

#include "core/plugin/Accessors.h"
#include "core/settings/Preferences.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/Events.h"

// Any slot may close its dialog, and any that blocks may see it deleted. Both take the window away, so the
// runner keeps its own reference to the window and looks at that before it touches the record again.

namespace core {

namespace {

constexpr FourCC kDefaultsCommand = "DfLt"_cc;
constexpr FourCC kHelpCommand = "HeLp"_cc;

/// One call of CoreDialogOpenArgument that has not returned yet.
struct Run {
    static inline Run* innermost = nullptr;

    // Pushes itself as the innermost run, and the destructor pops it. Runs live on the stack of
    // nested, blocking open calls, so they end in reverse order.
    explicit Run(CoreDialogData& running)
        : dialog(&running)
        , outer(std::exchange(innermost, this))
    {
    }
    ~Run() { innermost = outer; }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    CoreDialogData* dialog; ///< null once the record is deleted
    Run* outer;
};

/// A dialog whose CreateData made no record has nothing to call its slots with.
template <typename Returned, typename... Parameters, typename... Arguments>
Returned Call(CoreDialogData& dialog, Returned (*CoreDialogVTable::*slot)(Record&, Parameters...),
              Arguments&&... arguments)
{
    // A value-initialised result, which is false for IsSaved.
    if (!dialog.data)
        return {};
    return CallSlot(dialog.ops->*slot, *dialog.data, std::forward<Arguments>(arguments)...);
}

void TakeWindowAway(CoreDialogData& dialog)
{
    // The handler holds a reference to the dialog, so it goes first. A repeated call finds no
    // window and stops there, which lets the destructor come here again after a close.
    dialog.commandHandler.remove();
    dialog.snapshot.reset();
    if (!dialog.window)
        return;
    dialog.window.setKeyboardFocus({});
    dialog.window.quitModal();
    DisposeWindow(dialog.window);
}

Status CloseAs(CloseState state, CoreDialogData& dialog)
{
    dialog.closeState = state;
    return CoreDialogClose(dialog);
}

/// They edit a part of what the closing dialog edits, and would be left to confirm into nothing.
void CancelInnerDialogs(const CoreDialogData& dialog)
{
    const CoreDialogData* const closing = &dialog;
    // Copied, since a slot called in the loop may delete the closing dialog. Its address then
    // serves for comparison alone.
    const PrintSession session = dialog.session;
    // Goes from the innermost run outwards, up to the closing dialog. If A opened B and B opened C
    // in one session, closing A cancels C, then B. A deleted record has left null in its run and
    // is passed over, as are dialogs of other sessions.
    for (const Run* run = Run::innermost; run && run->dialog != closing; run = run->outer) {
        if (run->dialog && run->dialog->window && run->dialog->session == session)
            CloseAs(CloseState::Cancel, *run->dialog);
    }
}

Status CoreDialogCommandEvent(CoreDialogData& dialog, const Event& event)
{
    const Window window = dialog.window;
    switch (event.get(platform::parameter::kCommand).value_or(0)) {
    case platform::command::kOK:
        dialog.closeState = CloseState::OK;
        // OnOK may refuse, which leaves the window open, or may close the dialog itself, which the
        // test of window catches.
        if (Call(dialog, &CoreDialogVTable::OnOK, window) == kNoError && window)
            CoreDialogClose(dialog);
        break;
    case platform::command::kCancel:
    case platform::command::kClose:
    case platform::command::kQuit: CloseAs(CloseState::Cancel, dialog); break;
    case kDefaultsCommand:
        dialog.closeState = CloseState::Defaults;
        Call(dialog, &CoreDialogVTable::Reset, window);
        break;
    case kHelpCommand:
        dialog.closeState = CloseState::Help;
        Call(dialog, &CoreDialogVTable::ShowHelp, window);
        break;
    default: return kEventNotHandled;
    }
    return kNoError;
}

Status RunDialog(CoreDialogData& dialog, std::int32_t argument, OptionalText title, PrintSession session)
{
    const Window window = dialog.window;
    const Status opened = Call(dialog, &CoreDialogVTable::Open, window, argument);
    // Open may already have closed the dialog; its own status is then the result.
    if (!window)
        return opened;
    if (opened != kNoError) {
        // The window was never shown and goes without CoreDialogClose, so neither the Close slot
        // nor the writing of preferences takes place. The caller gets the status and finds OK in
        // closeState.
        if (opened == kDialogConfirmedUnseen)
            dialog.closeState = CloseState::OK;
        TakeWindowAway(dialog);
        return opened;
    }

    // Taken after Open, so Cancel goes back to the settings as Open left them.
    const Dictionary snapshot = dialog.snapshot.emplace();
    CoreDialogSaveData(dialog, snapshot, DataKind::Ticket);
    if (!window)
        return kNoError;
    dialog.commandHandler =
        window.installHandler({platform::event::kCommand}, [&dialog](platform::HandlerCall&, Event& event) {
            return CoreDialogCommandEvent(dialog, event);
        });

    AutoAdjustWindowBounds(window, PDECoreGetRootWindowArgument(session));
    if (title)
        window.setTitle(*title);
    window.show();
    window.select();
    window.runModal();
    return kNoError;
}

} // namespace

CoreDialogData::~CoreDialogData()
{
    TakeWindowAway(*this);
    // Tells an open call that is still blocked that the record is gone; it then returns
    // kDialogDeleted.
    for (Run* run = Run::innermost; run; run = run->outer) {
        if (run->dialog == this)
            run->dialog = nullptr;
    }
}

Status CoreDialogCreateDataArgument(std::unique_ptr<CoreDialogData>& dialog, StringView nibName,
                                    StringView windowName, const CoreDialogVTable& ops, PrintSession session)
{
    if (nibName.empty() || windowName.empty())
        return kBadArgument;
    dialog = std::make_unique<CoreDialogData>();
    dialog->ops = &ops;
    dialog->nibName = nibName;
    dialog->windowName = windowName;
    dialog->session = session;
    return CallSlot(ops.CreateData, dialog->data, session);
}

Status CoreDialogDeleteData(std::unique_ptr<CoreDialogData>& dialog)
{
    if (!dialog)
        return kBadArgument;
    // Its owner forgets it first, so that no handler which the window's going sets off can find it.
    const std::unique_ptr<CoreDialogData> deleted = std::move(dialog);
    TakeWindowAway(*deleted);
    return Call(*deleted, &CoreDialogVTable::DeleteData);
}

Status CoreDialogOpenArgument(CoreDialogData& dialog, std::int32_t argument, OptionalText title,
                              PrintSession session)
{
    // Already open: success without a second run, and argument and title go unused.
    if (dialog.window)
        return kNoError;
    dialog.closeState = CloseState::None;
    const Result<Window> window = MyCreateWindowFromNib(dialog.nibName, dialog.windowName);
    if (!window)
        return window.status();
    dialog.window = *window;

    // Must exist before the first slot is called, because Open may delete the record. After
    // RunDialog, run.dialog tells whether that happened.
    const Run run(dialog);
    const Status status = RunDialog(dialog, argument, title, session);
    return run.dialog ? status : kDialogDeleted;
}

Status CoreDialogClose(CoreDialogData& dialog)
{
    const Window window = dialog.window;
    if (!window)
        return kNoError;
    if (const Status refusal = Call(dialog, &CoreDialogVTable::Close, window); refusal != kNoError || !window)
        return refusal;
    // Only now: a dialog that stays open keeps what was opened inside it.
    CancelInnerDialogs(dialog);
    if (!window)
        return kNoError;

    // Moved out first, so that a close from inside LoadData finds no snapshot and does not load it
    // again.
    const auto snapshot = std::exchange(dialog.snapshot, std::nullopt);
    if (dialog.closeState == CloseState::Cancel && snapshot) {
        CoreDialogLoadData(dialog, *snapshot, DataKind::Ticket);
    } else if (dialog.closeState == CloseState::OK) {
        const UserPList preferences = CreateUserPListDictionaryArgument(dialog.session);
        CoreDialogSaveData(dialog, preferences, DataKind::Preferences);
        WriteUserPlistDictionaryArgument(dialog.session, preferences);
    }
    TakeWindowAway(dialog);
    return kNoError;
}

Status CoreDialogSaveData(CoreDialogData& dialog, const Dictionary& dictionary, DataKind kind)
{
    // Passes a copy of the window, because the slot receives a reference and may see the record
    // that holds dialog.window deleted.
    return Call(dialog, &CoreDialogVTable::SaveData, Window(dialog.window), dictionary, kind);
}

Status CoreDialogLoadData(CoreDialogData& dialog, const Dictionary& dictionary, DataKind kind)
{
    return Call(dialog, &CoreDialogVTable::LoadData, Window(dialog.window), dictionary, kind);
}

Status CoreDialogGetSummary(CoreDialogData& dialog, const Array& titles, const Array& values)
{
    return Call(dialog, &CoreDialogVTable::GetSummary, titles, values);
}

Status CoreDialogGetTitle(CoreDialogData& dialog, std::optional<String>& title)
{
    return dialog.ops->GetTitle ? Call(dialog, &CoreDialogVTable::GetTitle, title) : kFailed;
}

bool CoreDialogIsOpen(const CoreDialogData* dialog)
{
    return dialog && dialog->window;
}

bool CoreDialogIsSaved(CoreDialogData& dialog)
{
    return Call(dialog, &CoreDialogVTable::IsSaved);
}

} // namespace core
