#pragma once

#include "platform/toolbox/Event.h"

#include <new>
#include <type_traits>

namespace platform {

/// Calls code from outside the toolbox, whose running out of memory must not unwind through Qt.
template <typename Function>
Status callOut(const Function& function)
{
    try {
        if constexpr (std::is_void_v<decltype(function())>) {
            function();
            return kNoError;
        } else {
            return function();
        }
    } catch (const std::bad_alloc&) {
        return kOutOfMemory;
    }
}

/// A control or window as events see it. Any handler may dispose it: whoever sends to it keeps it alive
/// meanwhile, and asks `isDisposed` before going on.
class EventTarget {
public:
    EventTarget() = default;
    EventTarget(const EventTarget&) = delete;
    EventTarget& operator=(const EventTarget&) = delete;
    virtual ~EventTarget();

    bool isDisposed() const { return m_disposed; }

    InstalledHandler installHandler(std::vector<EventType>, EventHandler);
    void removeHandler(InstalledHandler::Entry&);

    Status send(Event&);
    /// With `ownHandling` at the end of the journey, in place of the target's.
    Status send(Event&, const std::function<Status(Event&)>& ownHandling);

protected:
    virtual EventTarget* nextTarget() const { return nullptr; }
    /// The toolbox's own handling of an event that was sent to this target and that no handler took.
    virtual Status handle(Event&) { return kEventNotHandled; }

    /// Makes the target disposed and drops its handlers.
    void retire();

private:
    std::vector<std::shared_ptr<InstalledHandler::Entry>> m_handlers;
    bool m_disposed = false;
};

struct InstalledHandler::Entry {
    EventTarget* target = nullptr; ///< null once removed
    std::vector<EventType> types;
    EventHandler handler;
};

} // namespace platform
