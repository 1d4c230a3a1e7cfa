#pragma once

#include "core/preview/PaperView.h"
#include "folioset/Keys.h"

// The list editor's picture of the selected row's sheets.

namespace folioset {

extern const LayerTable layerDef;

/// Nothing is drawn before the first update.
std::unique_ptr<PaperViewData> LEPaperViewInitialize(const Window&, PrintSession);
/// Follows the selected row. Reads no picture file unless that row looks different from what was last drawn.
void LEPaperViewUpdate(const Window&, PaperViewData*);
void LEPaperViewFinalize(std::unique_ptr<PaperViewData>&);

} // namespace folioset
