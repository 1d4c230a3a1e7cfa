/*
 * Delivers an event to the handlers installed on a target and on the targets that follow it, then
 * to the target's own handling. send gathers the matching handlers before any of them runs, so one
 * installed meanwhile misses the event. A Journey calls them in turn until one returns something
 * other than kEventNotHandled, and a handler can itself run the rest through callNext.
 */
#include "platform/toolbox/qt/EventTarget.h"

#include <algorithm>

namespace platform {
namespace {

using Entries = std::vector<std::shared_ptr<InstalledHandler::Entry>>;

/// Shares the handlers that an event is to visit, so that one that is removed outlives its own call.
class Journey final : public HandlerCall {
public:
    Journey(const EventTarget& target, Entries entries, const std::function<Status(Event&)>& ownHandling)
        : m_target(target)
        , m_entries(std::move(entries))
        , m_ownHandling(ownHandling)
    {
    }

    Status callNext(Event& event) override
    {
        // Nested calls share m_next, so handlers that one handler has already run through callNext
        // are not run again when it returns kEventNotHandled.
        while (m_next < m_entries.size()) {
            const InstalledHandler::Entry& entry = *m_entries[m_next++];
            // Removed, or its target retired, since the journey began.
            if (!entry.target)
                continue;
            if (const Status status = entry.handler(*this, event); status != kEventNotHandled)
                return status;
        }
        // m_over keeps the own handling to one run per journey, even when callNext is called
        // again.
        if (std::exchange(m_over, true) || m_target.isDisposed())
            return kEventNotHandled;
        return m_ownHandling(event);
    }

private:
    const EventTarget& m_target;
    Entries m_entries;
    const std::function<Status(Event&)>& m_ownHandling;
    std::size_t m_next = 0;
    bool m_over = false;
};

} // namespace

EventTarget::~EventTarget()
{
    // Clears the entries' pointers to this target, as others may still share the entries.
    retire();
}

InstalledHandler EventTarget::installHandler(std::vector<EventType> types, EventHandler handler)
{
    if (!handler)
        return {};
    using Entry = InstalledHandler::Entry;
    // At the front, so the newest handler is called first.
    m_handlers.insert(m_handlers.begin(),
                      std::make_shared<Entry>(Entry{this, std::move(types), std::move(handler)}));
    return InstalledHandler(m_handlers.front());
}

void EventTarget::removeHandler(InstalledHandler::Entry& entry)
{
    // A journey may still hold the entry; the null tells it to skip the handler.
    entry.target = nullptr;
    std::erase_if(m_handlers, [&](const auto& candidate) { return candidate.get() == &entry; });
}

Status EventTarget::send(Event& event)
{
    return send(event, [this](Event& unhandled) { return handle(unhandled); });
}

Status EventTarget::send(Event& event, const std::function<Status(Event&)>& ownHandling)
{
    return callOut([&] {
        Entries entries;
        for (const EventTarget* target = this; target; target = target->nextTarget()) {
            for (const auto& entry : target->m_handlers) {
                if (std::ranges::find(entry->types, event.type()) != entry->types.end())
                    entries.push_back(entry);
            }
        }
        return Journey(*this, std::move(entries), ownHandling).callNext(event);
    });
}

void EventTarget::retire()
{
    m_disposed = true;
    for (const auto& entry : std::exchange(m_handlers, {}))
        entry->target = nullptr;
}

} // namespace platform
