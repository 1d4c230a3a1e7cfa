#pragma once

#include "core/util/Types.h"

namespace core {

/// The text behind `indent` spaces, with a colon after it if asked. None for a missing or empty text.
std::optional<String> MyCopyCFStringWithIndent(OptionalText, int indent, bool colon);

} // namespace core
