#pragma once

#include <stdexcept>

namespace host {

/// Why the host cannot go on, in one line for the user. It is never thrown through an event loop.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace host
