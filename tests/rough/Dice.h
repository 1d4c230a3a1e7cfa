#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace test {

/// Random choices that a seed repeats with any standard library, which its distributions do not promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed)
        : m_engine(seed)
    {
    }

    std::size_t below(std::size_t limit) { return m_engine() % limit; }
    int between(int low, int high) { return low + static_cast<int>(below(high - low + 1)); }
    bool oneIn(std::size_t count) { return below(count) == 0; }

    template <typename Range>
    auto pick(const Range& range)
    {
        return *std::next(std::begin(range), below(std::size(range)));
    }

private:
    std::mt19937 m_engine;
};

} // namespace test
