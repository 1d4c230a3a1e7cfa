#pragma once

#include "core/preview/PaperView.h"

// The part of a preview that all previews have.

namespace core {

using DrawHandler = Status (*)(const Event&, const PaperViewData&);

/// Ties the view to its dialog and its picture control, which `handler` then draws.
void AttachPicture(PaperViewData&, PrintSession, const Control& picture, DrawHandler handler);

/// Reads the layers that the view's settings call for, all of them anew, and redraws the picture when they
/// are other files than before.
void RebuildLayers(PaperViewData&, const LayerTable&);

/// Answers a draw event of the control with that id. The event goes on in any case.
Status DrawLayers(const Event&, const PaperViewData&, std::int32_t pictureID);

} // namespace core
