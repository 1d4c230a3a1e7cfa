#pragma once

#include "core/plugin/PluginVTable.h"

// The sub-dialog runner: owns a modal window's life, restores its settings on Cancel and saves them on OK.

namespace core {

/// The operations of a sub-dialog. Any slot may be empty. A closed dialog is saved and loaded with no window.
struct CoreDialogVTable {
    Status (*CreateData)(std::unique_ptr<Record>&, PrintSession) = nullptr;
    Status (*DeleteData)(Record&) = nullptr;
    /// Anything but success keeps the dialog from opening.
    Status (*Open)(Record&, const Window&, std::int32_t argument) = nullptr;
    /// Anything but success keeps it open, and so with OnOK.
    Status (*Close)(Record&, const Window&) = nullptr;
    Status (*Update)(Record&, const Window&) = nullptr;
    Status (*OnOK)(Record&, const Window&) = nullptr;
    Status (*Reset)(Record&, const Window&) = nullptr;
    Status (*ShowHelp)(Record&, const Window&) = nullptr;
    Status (*SaveData)(Record&, const Window&, const Dictionary&, DataKind) = nullptr;
    Status (*LoadData)(Record&, const Window&, const Dictionary&, DataKind) = nullptr;
    Status (*GetTitle)(Record&, std::optional<String>& title) = nullptr;
    Status (*GetSummary)(Record&, const Array& titles, const Array& values) = nullptr;
    bool (*IsSaved)(Record&) = nullptr;
};

enum class CloseState { None, OK, Cancel, Defaults, Help };

/// An Open step's way of saying that there is nothing to ask: the dialog counts as confirmed, unseen.
inline constexpr Status kDialogConfirmedUnseen = 10001;
/// The record was deleted while its dialog ran. Whoever opened it must take its own records as gone, too.
inline constexpr Status kDialogDeleted = -128;

struct CoreDialogData {
    /// Takes the window along, if there still is one.
    ~CoreDialogData();

    const CoreDialogVTable* ops = nullptr;
    std::unique_ptr<Record> data;
    Window window; ///< while the dialog is open
    CloseState closeState = CloseState::None;
    String nibName;
    String windowName;
    std::optional<Dictionary> snapshot; ///< the settings as they were when it opened
    InstalledHandler commandHandler;
    PrintSession session;
};

Status CoreDialogCreateDataArgument(std::unique_ptr<CoreDialogData>&, StringView nibName,
                                    StringView windowName, const CoreDialogVTable&, PrintSession);
Status CoreDialogDeleteData(std::unique_ptr<CoreDialogData>&);

/// Blocks until the dialog has closed, or has been deleted: see kDialogDeleted.
Status CoreDialogOpenArgument(CoreDialogData&, std::int32_t argument, OptionalText title, PrintSession);
/// Closes as `closeState` says. A dialog may do so itself, even from its own Open or Update. Dialogs
/// that were opened from inside it are cancelled first.
Status CoreDialogClose(CoreDialogData&);

Status CoreDialogSaveData(CoreDialogData&, const Dictionary&, DataKind);
Status CoreDialogLoadData(CoreDialogData&, const Dictionary&, DataKind);
Status CoreDialogGetSummary(CoreDialogData&, const Array& titles, const Array& values);
Status CoreDialogGetTitle(CoreDialogData&, std::optional<String>& title);
bool CoreDialogIsOpen(const CoreDialogData*);
bool CoreDialogIsSaved(CoreDialogData&);

} // namespace core
