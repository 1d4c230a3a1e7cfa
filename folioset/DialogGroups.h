#pragma once

#include "folioset/PluginContext.h"

// The pane and the sub-dialogs from which the customization picks.

namespace folioset {

extern const std::span<const shared::PaneKeyEntry> kFoliosetMainKeyTable;

/// Makes each sub-dialog whose group in `entry`, the plug-in's customization, asks for one.
void CreateDialogs(FoliosetPluginContext&, const Value& entry);
void DeleteDialogs(FoliosetPluginContext&);
/// Those that exist, in the order list editor, Punch, Staple, Index.
std::vector<CoreDialogData*> Dialogs(const FoliosetPluginContext&);

/// The key's row in kFoliosetMainKeyTable, or -1.
int PluginItemTableFindKey(OptionalText key);
int FoliosetPluginGetDialogGroupCount();
/// 0 for an index past the groups.
std::int32_t FoliosetPluginGetUIGroupID(int index);
CoreDialogData* FoliosetPluginGetDialogData(const FoliosetPluginContext&, std::int32_t groupID);

} // namespace folioset
