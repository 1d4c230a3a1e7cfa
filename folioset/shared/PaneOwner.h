#pragma once

#include "folioset/shared/DetailView.h"
#include "folioset/shared/DialogKeys.h"

namespace folioset::shared {

/// What both plug-ins' contexts hold: the pane to which they pass their operations on, and the tray view.
struct PaneOwner : Record {
    std::int32_t paneType = 0;
    std::unique_ptr<Record> paneData;
    const PDEPluginVTable* paneOps = nullptr;
    DetailViewData detailView;
    PrintSession printSession;
};

/// Calls one of the pane's operations. An empty slot succeeds, and so does a pane that was never made.
template <typename Operation, typename... Arguments>
Status CallPane(PaneOwner& owner, Operation PDEPluginVTable::*slot, Arguments&&... arguments)
{
    if (!owner.paneData)
        return kNoError;
    return CallSlot(owner.paneOps->*slot, *owner.paneData, std::forward<Arguments>(arguments)...);
}

/// Makes the pane that the plug-in's customization entry asks for; kFailed when that is none of the table.
Status CreatePane(PaneOwner&, std::span<const PaneKeyEntry>, const Value& entry);
void DeletePane(PaneOwner&);

/// Embeds the pane and, if that succeeds, the controls of the nib's tray view.
Status EmbedPane(PaneOwner&, const Control& pluginPane, const Control& detailGroup, StringView nibName);
/// Waits until the dialog is embedded.
Status UpdatePane(PaneOwner&, bool byUser);
/// The core's update step, which follows a save or a load while the pane is open.
void UpdateIfOpen(const PaneOwner&);

} // namespace folioset::shared
