#pragma once

#include "core/util/Types.h"

namespace core {

/// The name under which the main panes show hints, and that a hint rule means when it names none.
inline constexpr StringView kMainHintTarget = u"Main";

struct CSTHelpDisplayTarget {
    StringView name;
    Control icon;
    Control text;
};

/// Shows the text with the hint icon, or hides both. Nothing without a target that has both controls.
void PDECoreCSTHelpDisplayArgument(OptionalText, const CSTHelpDisplayTarget*);
/// Shows the bundle's hint of that number, if it has one.
void ShowHint(std::int32_t number, const CSTHelpDisplayTarget*);

} // namespace core
