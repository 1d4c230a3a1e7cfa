#include "platform/foundation/Value.h"

namespace platform {

namespace {

const Value& missingValue()
{
    static const Value missing;
    return missing;
}

} // namespace

Array::Array()
    : m_items(std::make_shared<Items>())
{
}

Array::Array(std::initializer_list<Value> items)
    : m_items(std::make_shared<Items>(items))
{
}

std::size_t Array::size() const
{
    return m_items->size();
}

bool Array::empty() const
{
    return m_items->empty();
}

const Value& Array::operator[](std::size_t index) const
{
    return index < size() ? (*m_items)[index] : missingValue();
}

Array::Items::const_iterator Array::begin() const
{
    return m_items->begin();
}

Array::Items::const_iterator Array::end() const
{
    return m_items->end();
}

void Array::append(Value item) const
{
    m_items->push_back(std::move(item));
}

void Array::set(std::size_t index, Value item) const
{
    if (index < size())
        (*m_items)[index] = std::move(item);
    else if (index == size())
        append(std::move(item));
}

void Array::remove(std::size_t index) const
{
    if (index < size())
        m_items->erase(begin() + static_cast<std::ptrdiff_t>(index));
}

bool Array::operator==(const Array& other) const
{
    return m_items == other.m_items || *m_items == *other.m_items;
}

Dictionary::Dictionary()
    : m_entries(std::make_shared<Entries>())
{
}

Dictionary::Dictionary(std::initializer_list<std::pair<const String, Value>> entries)
    : Dictionary()
{
    for (const auto& [key, value] : entries)
        set(key, value);
}

std::size_t Dictionary::size() const
{
    return m_entries->size();
}

bool Dictionary::empty() const
{
    return m_entries->empty();
}

bool Dictionary::contains(StringView key) const
{
    return m_entries->contains(key);
}

const Value& Dictionary::operator[](StringView key) const
{
    const auto found = m_entries->find(key);
    return found == m_entries->end() ? missingValue() : found->second;
}

Dictionary::Entries::const_iterator Dictionary::begin() const
{
    return m_entries->begin();
}

Dictionary::Entries::const_iterator Dictionary::end() const
{
    return m_entries->end();
}

void Dictionary::set(StringView key, Value value) const
{
    if (value)
        m_entries->insert_or_assign(String(key), std::move(value));
    else
        remove(key);
}

void Dictionary::remove(StringView key) const
{
    if (const auto found = m_entries->find(key); found != m_entries->end())
        m_entries->erase(found);
}

bool Dictionary::operator==(const Dictionary& other) const
{
    return m_entries == other.m_entries || *m_entries == *other.m_entries;
}

} // namespace platform
