#pragma once

#include "tests/support/ScratchPrinter.h"

namespace test {

inline constexpr int kBigPpdOptions = 100;
inline constexpr int kBigPpdChoices = 8;
inline constexpr int kBigPpdConstraints = 4096;

/// The keyword of one of those options, from 0.
std::string bigPpdOption(int number);

/// Gives the queue "Sample" those options, and those constraints among them in place of its own. They come
/// in no order. One in eight is in force with the default choices, and none forbids a default.
void installBigPpd(const ScratchPrinter&);
/// The same, but each constraint forbids one of these choices, given as "*Option Choice".
void installBigPpd(const ScratchPrinter&, const std::vector<std::string>& forbidden);

} // namespace test
