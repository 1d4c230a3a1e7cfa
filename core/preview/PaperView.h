#pragma once

#include "core/ppd/Option.h"
#include "core/preview/IconNames.h"
#include "core/preview/LayerNames.h"

namespace core {

/// A preview: a picture of a sheet in layers and, in the frame's own, the texts and icons under it.
/// Its draw handler points at it, so it stays where it is.
struct PaperViewData {
    PaperViewData() = default;
    PaperViewData(const PaperViewData&) = delete;
    PaperViewData& operator=(const PaperViewData&) = delete;

    Control groupBox;
    Control picture;
    Control paperNameText;
    Control destinationText;
    Control destinationArrow;
    Control copiesText;
    Control nupLabelText;
    std::array<Control, kIconCount> icons;

    PrintSession session;
    PPDUIOption pageSizeOption;
    PreviewSettings settings;

    std::array<String, kIconCount> iconPaths; ///< the file that each slot last asked for
    std::array<std::optional<platform::Url>, kLayerCount> layerURLs;
    std::array<std::optional<platform::Image>, kLayerCount> layerImages;
    InstalledHandler drawHandlerRef;
};

// The job preview in the frame's preview group. Its updates wait until the dialog is initialized.
void PaperViewInitializeArgument(PaperViewData&, PrintSession);
/// Reads the ticket, sets the texts and reads the layers.
void PaperViewUpdate(PaperViewData&);
/// Shows the icons of the settings that PaperViewUpdate read, and the pages per sheet.
void IconViewUpdate(PaperViewData&);
void PaperViewFinalize(PaperViewData&);

} // namespace core
