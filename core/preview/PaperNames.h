#pragma once

#include "core/preview/PaperView.h"

namespace core {

inline constexpr StringView kUnknownPaper = u"(Unknown Paper)";

struct PaperNames {
    String paperName{kUnknownPaper};            ///< what the document is laid out for
    String destinationPaperName{kUnknownPaper}; ///< what it comes out on, known from system 10.4
};

PaperNames ReadPaperNames(const PaperViewData&);

} // namespace core
