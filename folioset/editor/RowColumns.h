#pragma once

#include "folioset/PluginContext.h"

// What the editor's row browser shows of the current list.

namespace folioset::editor {

/// The browser's item-data callback.
Status MyBrowserSetGetItemData(FoliosetPluginContext&, platform::ItemID, FourCC property,
                               platform::ItemData&);
/// Its sort order: by start page in the page column, else as the rows stand in the list.
bool MyBrowserItemComparison(const RowBuffer&, platform::ItemID, platform::ItemID, FourCC property);

/// Hides the columns of the settings that the plug-in's entry in the customization switches off.
void HideUnusedColumns(const platform::DataBrowser&, const Value& customization);

} // namespace folioset::editor
