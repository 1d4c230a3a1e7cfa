#pragma once

#include "core/util/Strings.h"
#include "folioset/PluginContext.h"

// Moves the lists between the plug-in context and the user's preference file. Each operation reads the file
// afresh, and none touches a control.

namespace folioset {

/// Where the preference file keeps the name of the list that is chosen in the pane.
inline constexpr StringView kChosenListKey = u"FL-Select";

/// How many slots hold a list.
int ListCount(const FoliosetPluginContext&);
/// The slot of the first list of that name.
std::optional<int> FindListNamed(const FoliosetPluginContext&, OptionalText name, Case = Case::Ignored);
/// The lists as the file has them now, for telling whether they have changed.
Value ReadSavedLists(PrintSession);

/// Fills the list table, giving a name to a list without one. Returns the chosen list's name.
std::optional<String> MyMainBrowserLoadDataArgument(FoliosetPluginContext&);
/// Then reads every list's rows. Lists that cannot be read leave the file and the table.
void MyListEditBrowserLoadDataAllArgument(FoliosetPluginContext&);
/// Reads the current list's rows again. Returns how many there are.
std::size_t MyListEditBrowserLoadDataArgument(FoliosetPluginContext&);

/// Puts the current list into `preferences` under `name`, in place of the one being edited or after the
/// others, and names the table's entries to match. Returns its item in the list browser; 0 when not stored.
platform::ItemID StoreEditedList(FoliosetPluginContext&, const Dictionary& preferences, const String& name);
/// Gives the file's lists the table's order. Those that the table lacks, being past the tenth or new from
/// another dialog, follow them. False when the file has no lists to order.
bool MyBrowserSaveSortedList(const FoliosetPluginContext&);
/// Removes a list from the file and from memory. False, with nothing changed, when the file lacks it.
bool DeleteSavedList(FoliosetPluginContext&, int list);

} // namespace folioset
