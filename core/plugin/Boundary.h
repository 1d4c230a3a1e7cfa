#pragma once

#include <new>

namespace core {

/// Runs a call that comes from the host. Memory exhaustion, wherever it struck, ends here.
template <typename Returned, typename Operation>
Returned OrWithoutMemory(Returned failure, Operation operation) noexcept
{
    try {
        return operation();
    } catch (const std::bad_alloc&) {
        return failure;
    }
}

} // namespace core
