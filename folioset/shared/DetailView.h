#pragma once

#include "core/ppd/Option.h"
#include "platform/toolbox/DataBrowser.h"

#include <array>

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

/// The slot and the four media choices.
inline constexpr std::size_t kTrayAttributeCount = 5;

enum class TrayScope {
    AllTrays, ///< the job's tray, then every installed tray with its media
    BodyOnly, ///< the job's tray alone, with the media that it holds
};

/// Its handlers point at it, so it stays where it was initialized.
struct DetailViewData {
    TrayScope scope = TrayScope::AllTrays;
    Control browser;
    /// Never shown: the items that it has enabled are the trays that are installed.
    Control trayPopup;
    std::optional<Dictionary> installedOptions; ///< as they were when the popup was filled
    InstalledHandler itemDataHandler;
    InstalledHandler notificationHandler;

    bool valid = false; ///< the PPD has trays and says something about their media
    /// In the order of kTrayAttributes; null where the PPD lacks the option.
    std::array<std::unique_ptr<PPDUIOption>, kTrayAttributeCount> options;
    TrayInfoItem ticketTray; ///< the body's tray and media
    std::vector<TrayInfoItem> trays;
};

// The controls of the window "DetailInfo" must be in the dialog by now.
Status FoliosetDetailViewInitializeArgument(DetailViewData&, PrintSession);
/// Reads the ticket again and, while the pane is open, shows the result.
void FoliosetDetailViewUpdateArgument(DetailViewData&, PrintSession);
void FoliosetDetailViewFinalize(DetailViewData&);

Status CoverDetailViewInitializeArgument(DetailViewData&, PrintSession);
void CoverDetailViewUpdateArgument(DetailViewData&, PrintSession);
void CoverDetailViewFinalize(DetailViewData&);

} // namespace folioset::shared
