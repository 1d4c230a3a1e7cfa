#pragma once

#include "core/util/Types.h"

// A value of the customization list that depends on the print settings or the installed options.

namespace core {

/// Dictionaries, each with "Conditions", an expression "Conditions2nd", and a "STRING" and a "Value".
using CSTItemConditionsArray = Array;

/// What an entry of a conditional array stands for.
struct CSTItemChoice {
    std::int32_t Value = 0;
    std::optional<String> STRING;
};

/// The first entry whose conditions hold, if any does.
std::optional<CSTItemChoice> MyCSTItemConditionsArrayGetTrayIndex(const CSTItemConditionsArray&,
                                                                  PrintSession);

} // namespace core
