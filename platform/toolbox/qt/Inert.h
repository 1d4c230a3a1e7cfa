#pragma once

#include <functional>
#include <memory>

namespace platform {

/// Asks the node behind a reference, and keeps it alive meanwhile. An inert reference has no node: then
/// nothing happens, and the answer is the empty value.
template <typename Node, typename Operation, typename... Arguments>
auto unlessInert(const std::shared_ptr<Node>& node, Operation operation, Arguments&&... arguments)
{
    using Answer = std::remove_cvref_t<std::invoke_result_t<Operation, Node&, Arguments...>>;
    if (!node)
        return Answer();
    return Answer(std::invoke(operation, *node, std::forward<Arguments>(arguments)...));
}

} // namespace platform
