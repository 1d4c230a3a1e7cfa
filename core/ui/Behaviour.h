#pragma once

#include "core/util/Types.h"

namespace core {

/// How a behaviour reports what the user did.
using BehaviourCallback = std::function<void(Event&)>;

/// What the button and the edit-text behaviour have in common. Behaviours are shared, and whatever runs one
/// holds a share, because its callback may close the dialog and so delete the behaviour.
struct Behaviour {
    Control control;
    InstalledHandler handler;
    BehaviourCallback callback;

    void report(Event& event) const
    {
        // A copy runs, since disposing of the behaviour clears the original.
        if (const BehaviourCallback running = callback)
            running(event);
    }

    void dispose()
    {
        handler.remove();
        callback = nullptr;
    }
};

/// An event handler that keeps its behaviour alive for as long as it runs.
template <typename Own>
platform::EventHandler HandlerOf(const std::shared_ptr<Own>& behaviour,
                                 Status (*handle)(Own&, platform::HandlerCall&, Event&))
{
    return [reference = std::weak_ptr(behaviour), handle](platform::HandlerCall& call, Event& event) {
        const auto share = reference.lock();
        return share ? handle(*share, call, event) : kEventNotHandled;
    };
}

} // namespace core
