#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace core {

/// What a small table gives for a feature's number.
template <typename T>
std::optional<T> ByCode(std::int32_t code, std::initializer_list<std::pair<std::int32_t, T>> table)
{
    for (const auto& row : table) {
        if (row.first == code)
            return row.second;
    }
    return std::nullopt;
}

/// The same for a table that has a row for each number from 0.
template <typename T, std::size_t Size>
std::optional<T> ByPosition(std::int32_t code, const T (&table)[Size])
{
    if (code < 0 || std::cmp_greater_equal(code, Size))
        return std::nullopt;
    return table[code];
}

} // namespace core
