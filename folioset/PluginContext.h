#pragma once

#include "core/plugin/PluginVTable.h"
#include "core/ui/CoreDialog.h"
#include "folioset/editor/RowSheet.h"
#include "folioset/lists/Row.h"
#include "folioset/shared/PaneOwner.h"

#include <array>

namespace folioset {

inline constexpr int kMaxLists = 10;
/// One slot more than there can be lists. It stays empty, and is the current one while no list is.
inline constexpr int kListSlots = kMaxLists + 1;
inline constexpr int kDefaultListMax = 30;

struct FoliosetListEntry {
    bool conflictMark = false;
    std::optional<String> name;
    std::optional<String> punchOption;
    std::optional<String> stapleOption;
};

/// The plug-in's record of one Print dialog: what the pane, the sub-dialogs and the job keys share.
struct FoliosetPluginContext : shared::PaneOwner {
    // The lists in the order shown, from slot 0 and without gaps.
    std::array<FoliosetListEntry, kListSlots> listTable;
    std::array<RowBuffer, kListSlots> listRows;
    bool listRowsLoaded = false;
    bool bFLCstNeedRefresh = false; ///< the pane's next update must check every list against the rules
    int listMax = kDefaultListMax;  ///< the most exception rows of one list

    bool foliosetSettingOn = false;
    int currentList = 0; ///< the slot that is selected or being edited
    bool editExistingList = false;
    std::optional<String> editListName; ///< while an existing list is edited, its old name
    std::optional<String> listPunchOption;
    std::optional<String> listStapleOption;

    // Items of the editor's row browser, from 1.
    platform::ItemID selectedRow = 0;
    platform::ItemID conflictAlertRow = 0; ///< the row whose proposals were refused
    LEPaperViewCache previewCache;

    std::int32_t listEditType = 0;
    std::unique_ptr<CoreDialogData> listEditDlg;
    std::int32_t punchType = 0;
    std::unique_ptr<CoreDialogData> punchDlg;
    std::int32_t stapleType = 0;
    std::unique_ptr<CoreDialogData> stapleDlg;
    std::int32_t indexType = 0;
    std::unique_ptr<CoreDialogData> indexDlg;

    FoliosetListEntry& currentEntry() { return listTable.at(currentList); }
    RowBuffer& currentRows() { return listRows.at(currentList); }
};

/// Null for a session without one.
FoliosetPluginContext* FoliosetPluginGetContextArgument(PrintSession);

} // namespace folioset
