#pragma once

#include "core/preview/PaperView.h"
#include "core/ui/ControlSet.h"
#include "folioset/PluginContext.h"
#include "folioset/editor/EditorTable.h"
#include "folioset/editor/Equipment.h"

namespace folioset::editor {

using platform::DataBrowser;
using platform::ItemID;

/// The list editor's record. It edits the context's current list in place.
///
/// While an alert or an option dialog is up, the editor may be closed and this record deleted. So code that
/// may block holds its own reference to the window, and goes on only if that is still there.
struct ListEdit1MDlgData : Record {
    ListEdit1MDlgData(FoliosetPluginContext& pluginContext, const Value& customization)
        : context(pluginContext)
        , controls(kControlTable, customization, pluginContext.printSession)
    {
    }

    FoliosetPluginContext& context;
    ControlSet controls;
    bool saved = false;

    Window window; ///< from Open to Close
    std::vector<InstalledHandler> handlers;
    std::unique_ptr<PaperViewData> preview;
    Equipment equipment;
    bool showsPunchSummary = true;
    bool showsStapleSummary = true;

    // The list as it was before Open, for Cancel.
    FoliosetListEntry entryBefore;
    RowBuffer rowsBefore;

    bool gChangePageNumber = false; ///< the selected row's page text must be checked before it counts
    bool needErrorCheck = true;     ///< false while a row that could not be left is selected again

    bool isOpen() const { return static_cast<bool>(window); }
    PrintSession session() const { return context.printSession; }
    const Control& control(std::int32_t id) const { return controls[id].control; }
    DataBrowser browser() const { return DataBrowser(control(kRowBrowser)); }
    RowBuffer& rows() const { return context.currentRows(); }

    /// Null unless the item is an exception row. Not to be kept across an alert or an option dialog.
    FoliosetRow* exceptionRow(ItemID item) const
    {
        return RowOfItem(rows(), item).isException() ? &rows()[item - 1] : nullptr;
    }
    FoliosetRow* selectedException() const { return exceptionRow(context.selectedRow); }
    /// Whether the selected row's proposals were refused, which locks its settings.
    bool isLocked() const
    {
        return context.conflictAlertRow == context.selectedRow
               && RowOfItem(rows(), context.selectedRow).conflict;
    }
};

} // namespace folioset::editor
