#pragma once

#include "tests/rough/Dice.h"
#include "tests/rough/Journal.h"

// Each damages a file in a few places, and says in the journal how.

namespace test {

std::string mutatePropertyList(const std::string& xml, Dice&, Journal&);
std::string mutatePpd(const std::string& ppd, Dice&, Journal&);

} // namespace test
