/*
 * Keeps an event's parameters as a list of name and value pairs, and ties a handler's installation
 * to the life of an object.
 */
#include "platform/toolbox/Event.h"

#include "platform/toolbox/qt/EventTarget.h"

namespace platform {

// Replacing an earlier value keeps names unique, so the first match in find is the only one.
void Event::store(FourCC name, std::any value)
{
    for (auto& parameter : m_parameters) {
        if (parameter.first == name) {
            parameter.second = std::move(value);
            return;
        }
    }
    m_parameters.emplace_back(name, std::move(value));
}

// The pointer leads into the vector and may dangle after the next store. Null makes the any_cast
// in get yield null too, hence no value.
const std::any* Event::find(FourCC name) const
{
    for (const auto& parameter : m_parameters) {
        if (parameter.first == name)
            return &parameter.second;
    }
    return nullptr;
}

InstalledHandler::InstalledHandler(std::weak_ptr<Entry> entry)
    : m_entry(std::move(entry))
{
}

InstalledHandler& InstalledHandler::operator=(InstalledHandler&& other) noexcept
{
    // Without this test, self-assignment would remove the handler it should keep.
    if (this != &other) {
        remove();
        m_entry = std::move(other.m_entry);
    }
    return *this;
}

void InstalledHandler::remove()
{
    // Emptying m_entry first makes a second call, or the destructor after it, do nothing. The
    // locked pointer keeps the entry alive during the removal.
    const std::shared_ptr<Entry> entry = std::exchange(m_entry, {}).lock();
    if (entry && entry->target)
        entry->target->removeHandler(*entry);
}

} // namespace platform
