#pragma once

#include "platform/foundation/Value.h"

#include <algorithm>
#include <cmath>

namespace fuzz {

/// Whether two values are equal, when a real that is not a number, which equals nothing, itself included, is
/// taken to equal any other such real. Arrays and dictionaries are compared item by item, so that the rest of
/// a list that holds one is still compared.
inline bool equalTakingNaNForNaN(const platform::Value& left, const platform::Value& right)
{
    if (left.isReal() && right.isReal() && std::isnan(*left.real()) && std::isnan(*right.real()))
        return true;
    const auto leftArray = left.array();
    const auto rightArray = right.array();
    if (leftArray && rightArray)
        return std::ranges::equal(*leftArray, *rightArray, equalTakingNaNForNaN);
    const auto leftDictionary = left.dictionary();
    const auto rightDictionary = right.dictionary();
    if (leftDictionary && rightDictionary) {
        return std::ranges::equal(*leftDictionary, *rightDictionary, [](const auto& one, const auto& other) {
            return one.first == other.first && equalTakingNaNForNaN(one.second, other.second);
        });
    }
    return left == right;
}

} // namespace fuzz
