#pragma once

#include "folioset/PluginContext.h"

// The pane's list browser: one item for each list, the current one selected.

namespace folioset::pane {

struct FoliosetMain1M;

/// Loads the lists, selects the chosen one and shows the browser.
void OpenListBrowser(FoliosetMain1M&);
void CloseListBrowser(FoliosetMain1M&);

/// Reads every list anew, and keeps to the current one if it is still there.
void MyBrowserSynchronismReloadFL(FoliosetMain1M&);
/// Whether another dialog has written the preference file, and no alert or editor stands in the way.
bool IsReloadDue(const FoliosetMain1M&);
void ReloadIfDue(FoliosetMain1M&);

/// Shows the list table as it now stands and selects that item, or the last one. Item 0 leaves the browser as
/// it is.
void FoliosetMain1MUpdateBrowserArgument(platform::ItemID, FoliosetPluginContext&);
/// Makes the selected list the current one and reads its rows again. Returns how many there are.
std::size_t FoliosetMain1MReLoadDataArgument(FoliosetPluginContext&);

} // namespace folioset::pane
