#pragma once

#include "core/constraints/RuleTable.h"
#include "core/ui/ControlSet.h"
#include "folioset/PluginContext.h"
#include "folioset/dialogs/OptionControls.h"

// The one implementation of the Staple, Punch and Index dialogs.

namespace folioset {

struct OptionDialogData;

/// The option of a list that a dialog chooses, and the job's own that it shows beside it.
struct ListOption {
    std::optional<String> FoliosetListEntry::*choice;
    OptionControls id;
    StringView bodyKey;
    void (*setControlValues)(OptionDialogData&);
};

/// All in which the dialogs differ.
struct OptionDialogDesign {
    StringView group; ///< in the plug-in's customization entry
    StringView titleKey;
    ControlTable controls;
    Rules builtInRules;
    void (*onChangedItem)(OptionDialogData&, const Window&, const PDEControlData&);
    std::optional<ListOption> listOption;
    ControlSet::IfAbsent ifAbsent = ControlSet::IfAbsent::Keep;
    bool usesPreferences = false; ///< saved to and loaded from the preference file as well as the ticket
};

struct OptionDialogData : Record {
    OptionDialogData(const OptionDialogDesign&, PrintSession);

    const OptionDialogDesign& design;
    PrintSession session;
    ControlSet controls;
    bool saved = false;
};

Status OptionDialogDeleteData(OptionDialogData&);
Status OptionDialogOpen(OptionDialogData&, const Window&, std::int32_t argument);
Status OptionDialogClose(OptionDialogData&, const Window&);
Status OptionDialogUpdate(OptionDialogData&, const Window&);
Status OptionDialogOnOK(OptionDialogData&, const Window&);
Status OptionDialogReset(OptionDialogData&, const Window&);
Status OptionDialogShowHelp(OptionDialogData&, const Window&);
/// An edit field's text is stored encoded, and enciphered if the customization says so.
Status OptionDialogSaveData(OptionDialogData&, const Window&, const Dictionary&, DataKind);
Status OptionDialogLoadData(OptionDialogData&, const Window&, const Dictionary&, DataKind);
Status OptionDialogGetTitle(OptionDialogData&, std::optional<String>& title);
Status OptionDialogGetSummary(OptionDialogData&, const Array& titles, const Array& values);
bool OptionDialogIsSaved(OptionDialogData&);

void OptionDialogOnChangedItem(OptionDialogData&, const Window&, const PDEControlData& changed);
/// The record of the list option's popup into its control and into the ticket.
void OptionDialogSetControlValues(OptionDialogData&);

} // namespace folioset
