/*
 * Builds the operation tables through which the core drives the Staple, Punch and Index dialogs.
 * The three tables lead to the same functions, and only the create function differs, as it binds
 * the new record to its design. The query functions at the end hand out the tables; CreateDialogs
 * calls the one in the chosen row and passes the table on when it creates the dialog.
 */
#include "folioset/dialogs/OptionDialogs.h"

#include "folioset/dialogs/OptionDesigns.h"

// Each dialog's own names for the operations that they share.

namespace folioset {

namespace {

using Staple1MDlgData = OptionDialogData;

// Makes the record on which the other Staple operations work, so it has to run before them.
Status Staple1MDlgCreateDataArgument(std::unique_ptr<Record>& data, PrintSession session)
{
    // The design given here is what makes this a Staple dialog: its popup edits stapleOption of
    // the current list.
    data = std::make_unique<Staple1MDlgData>(kStapleDesign, session);
    return kNoError;
}

// Slot adapts a function that takes OptionDialogData to the general form of the table. It relies
// on the record being the one that the create function made.
constexpr auto Staple1MDlgDeleteData = Slot<OptionDialogDeleteData>;
constexpr auto Staple1MDlgOpen = Slot<OptionDialogOpen>;
constexpr auto Staple1MDlgClose = Slot<OptionDialogClose>;
constexpr auto Staple1MDlgUpdate = Slot<OptionDialogUpdate>;
constexpr auto Staple1MDlgOnOK = Slot<OptionDialogOnOK>;
constexpr auto Staple1MDlgReset = Slot<OptionDialogReset>;
constexpr auto Staple1MDlgShowHelp = Slot<OptionDialogShowHelp>;
// With kStapleDesign, save and load act on the ticket only and return at once for the preference
// file.
constexpr auto Staple1MDlgSaveData = Slot<OptionDialogSaveData>;
constexpr auto Staple1MDlgLoadData = Slot<OptionDialogLoadData>;
constexpr auto Staple1MDlgGetTitle = Slot<OptionDialogGetTitle>;
constexpr auto Staple1MDlgGetSummary = Slot<OptionDialogGetSummary>;
constexpr auto Staple1MDlgIsSaved = Slot<OptionDialogIsSaved>;

// The entries are matched to the table's members by position alone. Close, Update, OnOK, Reset and
// ShowHelp share one signature, as do SaveData and LoadData, so two of them exchanged would still
// compile and run the wrong operation.
constexpr CoreDialogVTable kStaple1MVTable{Staple1MDlgCreateDataArgument,
                                           Staple1MDlgDeleteData,
                                           Staple1MDlgOpen,
                                           Staple1MDlgClose,
                                           Staple1MDlgUpdate,
                                           Staple1MDlgOnOK,
                                           Staple1MDlgReset,
                                           Staple1MDlgShowHelp,
                                           Staple1MDlgSaveData,
                                           Staple1MDlgLoadData,
                                           Staple1MDlgGetTitle,
                                           Staple1MDlgGetSummary,
                                           Staple1MDlgIsSaved};

using Punch1MDlgData = OptionDialogData;

// Ownership of the new record passes to the caller through `data`, and whatever the pointer held
// before is destroyed.
Status Punch1MDlgCreateDataArgument(std::unique_ptr<Record>& data, PrintSession session)
{
    // With kPunchDesign the same code edits punchOption of the current list, through the controls
    // numbered from 5000.
    data = std::make_unique<Punch1MDlgData>(kPunchDesign, session);
    return kNoError;
}

// These are the same functions as for Staple; the difference comes at run time from the design in
// the record.
constexpr auto Punch1MDlgDeleteData = Slot<OptionDialogDeleteData>;
constexpr auto Punch1MDlgOpen = Slot<OptionDialogOpen>;
constexpr auto Punch1MDlgClose = Slot<OptionDialogClose>;
constexpr auto Punch1MDlgUpdate = Slot<OptionDialogUpdate>;
constexpr auto Punch1MDlgOnOK = Slot<OptionDialogOnOK>;
constexpr auto Punch1MDlgReset = Slot<OptionDialogReset>;
constexpr auto Punch1MDlgShowHelp = Slot<OptionDialogShowHelp>;
constexpr auto Punch1MDlgSaveData = Slot<OptionDialogSaveData>;
// A load that lacks one of the dialog's keys follows the Reset rule of kPunchDesign here, where
// Staple follows Keep.
constexpr auto Punch1MDlgLoadData = Slot<OptionDialogLoadData>;
constexpr auto Punch1MDlgGetTitle = Slot<OptionDialogGetTitle>;
constexpr auto Punch1MDlgGetSummary = Slot<OptionDialogGetSummary>;
constexpr auto Punch1MDlgIsSaved = Slot<OptionDialogIsSaved>;

// The create function must be the Punch one; that of another dialog has the same type and would be
// accepted without an error.
constexpr CoreDialogVTable kPunch1MVTable{Punch1MDlgCreateDataArgument,
                                          Punch1MDlgDeleteData,
                                          Punch1MDlgOpen,
                                          Punch1MDlgClose,
                                          Punch1MDlgUpdate,
                                          Punch1MDlgOnOK,
                                          Punch1MDlgReset,
                                          Punch1MDlgShowHelp,
                                          Punch1MDlgSaveData,
                                          Punch1MDlgLoadData,
                                          Punch1MDlgGetTitle,
                                          Punch1MDlgGetSummary,
                                          Punch1MDlgIsSaved};

using Index1MDlgData = OptionDialogData;

Status Index1MDlgCreateDataArgument(std::unique_ptr<Record>& data, PrintSession session)
{
    // This design has no list option, so the record never reads or changes an entry of the list
    // table.
    data = std::make_unique<Index1MDlgData>(kIndexDesign, session);
    return kNoError;
}

constexpr auto Index1MDlgDeleteData = Slot<OptionDialogDeleteData>;
constexpr auto Index1MDlgOpen = Slot<OptionDialogOpen>;
// For Index, closing comes down to unbinding the controls, as there is no list choice to restore.
constexpr auto Index1MDlgClose = Slot<OptionDialogClose>;
constexpr auto Index1MDlgUpdate = Slot<OptionDialogUpdate>;
// An OK here sets the record's saved flag, which Index1MDlgIsSaved then reports.
constexpr auto Index1MDlgOnOK = Slot<OptionDialogOnOK>;
constexpr auto Index1MDlgReset = Slot<OptionDialogReset>;
constexpr auto Index1MDlgShowHelp = Slot<OptionDialogShowHelp>;
constexpr auto Index1MDlgSaveData = Slot<OptionDialogSaveData>;
constexpr auto Index1MDlgLoadData = Slot<OptionDialogLoadData>;
constexpr auto Index1MDlgGetTitle = Slot<OptionDialogGetTitle>;
constexpr auto Index1MDlgGetSummary = Slot<OptionDialogGetSummary>;
constexpr auto Index1MDlgIsSaved = Slot<OptionDialogIsSaved>;

// The order is again that of the members of CoreDialogVTable, so a change to that type has to be
// followed in all three tables.
constexpr CoreDialogVTable kIndex1MVTable{Index1MDlgCreateDataArgument,
                                          Index1MDlgDeleteData,
                                          Index1MDlgOpen,
                                          Index1MDlgClose,
                                          Index1MDlgUpdate,
                                          Index1MDlgOnOK,
                                          Index1MDlgReset,
                                          Index1MDlgShowHelp,
                                          Index1MDlgSaveData,
                                          Index1MDlgLoadData,
                                          Index1MDlgGetTitle,
                                          Index1MDlgGetSummary,
                                          Index1MDlgIsSaved};

} // namespace

// The table is a constant with static lifetime, so the reference stays valid for as long as a
// dialog uses it.
const CoreDialogVTable& Staple1MDlgQueryInterface()
{
    return kStaple1MVTable;
}

// The address of this function stands in the Punch row of the dialog groups, so its signature must
// stay that of the other two.
const CoreDialogVTable& Punch1MDlgQueryInterface()
{
    return kPunch1MVTable;
}

// It is called only if the customization's type key picks the Index row; otherwise the Index
// dialog is not created.
const CoreDialogVTable& Index1MDlgQueryInterface()
{
    return kIndex1MVTable;
}

} // namespace folioset
