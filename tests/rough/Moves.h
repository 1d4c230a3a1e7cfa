#pragma once

#include "platform/toolbox/Window.h"
#include "tests/rough/Dice.h"

namespace test {

/// One thing that a person does.
struct Move {
    std::string description;
    std::function<void()> perform; ///< blocks while a modal window that it opens is up
    platform::Control target;      ///< none for keys and close boxes
};

/// Anything that the window offers, with a leaning towards what gets lists made.
Move chooseMove(const platform::Window&, Dice&);

} // namespace test
