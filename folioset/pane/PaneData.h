#pragma once

#include "core/constraints/PpdConstraints.h"
#include "core/ui/ControlSet.h"
#include "folioset/PluginContext.h"
#include "folioset/pane/PaneControls.h"
#include "folioset/shared/WindowHandlers.h"

namespace folioset::pane {

using platform::DataBrowser;
using platform::ItemID;

/// The main pane's record.
struct FoliosetMain1M : Record {
    FoliosetMain1M(FoliosetPluginContext& pluginContext, const Value& customization)
        : context(pluginContext)
        , controls(kControlTable, customization, pluginContext.printSession)
    {
    }

    FoliosetPluginContext& context;
    ControlSet controls;
    PaneConstraints ppdConstTLocalFoliosetMain1M;
    platform::Rect browserLayout; ///< for its size: a closed pane's browser is shrunk

    struct Handlers {
        InstalledHandler up;
        InstalledHandler down;
        shared::WindowHandlers window;
    };
    Handlers handlers; ///< while the pane is open
    Window pAlertDlg;  ///< the window that was in front when the dialog hid

    bool bOpenedFoliosetMain1MLocal = false;
    bool leftWithOK = false;
    /// The editor works on the current list in place. Until it has returned, the pane leaves the lists alone.
    bool isEditing = false;
    int oldCount = 0; ///< the click count of the last click on Up or Down

    PrintSession session() const { return context.printSession; }
    const Control& control(std::int32_t id) const { return controls[id].control; }
    DataBrowser browser() const { return DataBrowser(control(kListBrowser)); }
    bool isSwitchedOn() const { return control(kSwitch).value() == 1; }
};

// The browser counts its items from 1, the context its slots from 0.
constexpr ItemID ItemOf(int slot)
{
    return static_cast<ItemID>(slot + 1);
}
constexpr int SlotOf(ItemID item)
{
    return static_cast<int>(item) - 1;
}

} // namespace folioset::pane
