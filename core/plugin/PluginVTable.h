#pragma once

#include "core/util/Record.h"
#include "core/util/Types.h"

namespace core {

/// Which dictionary a save or a load works on.
enum class DataKind {
    Ticket = 1,      ///< the ticket's PPD dictionary, or a sub-dialog's snapshot
    Preferences = 2, ///< the user's preference file
};

/// The operations of a plug-in, and of each of its panes. Any slot may be empty.
struct PDEPluginVTable {
    /// Hands the record out before it does anything else, so that it can be found by its session at once.
    Status (*CreateContext)(std::unique_ptr<Record>&, PrintSession) = nullptr;
    /// The last call; the owner then destroys the record.
    Status (*ReleaseContext)(Record&) = nullptr;
    Status (*OnEmbed)(Record&, const Control& pluginPane, const Control& detailGroup) = nullptr;
    Status (*OnOpen)(Record&) = nullptr;
    Status (*OnClose)(Record&) = nullptr;
    Status (*OnUpdate)(Record&, bool byUser) = nullptr;
    /// Anything but success refuses Print and Preview.
    Status (*OnOK)(Record&) = nullptr;
    Status (*OnReset)(Record&) = nullptr;
    void* reserved = nullptr;
    Status (*SaveData)(Record&, const Dictionary&, DataKind) = nullptr;
    Status (*LoadData)(Record&, const Dictionary&, DataKind) = nullptr;
    Status (*GetTitle)(Record&, std::optional<String>& title) = nullptr;
    Status (*GetSummary)(Record&, const Array& titles, const Array& values) = nullptr;
};

} // namespace core
