#pragma once

#include "core/ppd/Option.h"
#include "platform/toolbox/DataBrowser.h"

// The tray information view, which both bundles carry: the job's tray and the printer's trays with their
// media. It only reads the ticket.

namespace folioset::shared {

using namespace core;

/// A tray and its media, as choice keywords.
struct TrayInfoItem {
    bool enabled = true;    ///< installed
    std::int32_t index = 0; ///< from 1; 0 for the job's own tray
    std::optional<String> slot;
    std::optional<String> mediaType;
    std::optional<String> color;
    std::optional<String> prepunched;
    std::optional<String> weight;
};

struct DetailViewData {
    TrayInfoItem ticketTray; ///< the body's tray and media
    std::vector<TrayInfoItem> trays;
};

Status FoliosetDetailViewInitializeArgument(DetailViewData&, PrintSession);
void FoliosetDetailViewUpdateArgument(DetailViewData&, PrintSession);
void FoliosetDetailViewFinalize(DetailViewData&);

} // namespace folioset::shared
