#pragma once

#include "platform/foundation/FourCC.h"
#include "platform/foundation/Status.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

/// A handler's way of leaving the event to the next one. Any other result ends the event's journey.
inline constexpr Status kEventNotHandled = -9874;

struct EventType {
    FourCC eventClass = 0;
    std::uint32_t kind = 0;
    bool operator==(const EventType&) const = default;
};

/// The name of an event parameter together with the type of its value.
template <typename T>
struct EventParameter {
    FourCC name;
};

class Event {
public:
    explicit Event(EventType type)
        : m_type(type)
    {
    }

    EventType type() const { return m_type; }

    template <typename T>
    Event& set(EventParameter<T> parameter, std::type_identity_t<T> value)
    {
        store(parameter.name, std::move(value));
        return *this;
    }

    /// None when the parameter is absent or of another type.
    template <typename T>
    std::optional<T> get(EventParameter<T> parameter) const
    {
        const T* value = std::any_cast<T>(find(parameter.name));
        return value ? std::optional(*value) : std::nullopt;
    }

private:
    void store(FourCC name, std::any);
    const std::any* find(FourCC name) const;

    EventType m_type;
    std::vector<std::pair<FourCC, std::any>> m_parameters;
};

/// The rest of an event's journey, for a handler that wants to act after it.
class HandlerCall {
public:
    virtual ~HandlerCall() = default;
    /// Runs the remaining handlers and then the toolbox's own handling, once.
    virtual Status callNext(Event&) = 0;
};

/// A handler may remove itself, install others or dispose its window while it runs.
using EventHandler = std::function<Status(HandlerCall&, Event&)>;

/// Keeps a handler installed: destroying or overwriting it removes the handler.
class [[nodiscard]] InstalledHandler {
public:
    struct Entry;

    InstalledHandler() = default;
    explicit InstalledHandler(std::weak_ptr<Entry>);
    InstalledHandler(InstalledHandler&&) noexcept = default;
    InstalledHandler& operator=(InstalledHandler&&) noexcept;
    ~InstalledHandler() { remove(); }

    void remove();

private:
    std::weak_ptr<Entry> m_entry;
};

} // namespace platform
