#include "platform/printing/Ticket.h"

#include "platform/printing/TicketKeys.h"

#include <algorithm>
#include <functional>

namespace platform {

namespace {

template <typename T>
Result<T> readAs(const Value& item, auto convert)
{
    if (!item)
        return Failure{kTicketItemNotFound};
    if (std::optional<T> converted = std::invoke(convert, item))
        return std::move(*converted);
    return Failure{kTicketItemMistyped};
}

std::optional<PaperRect> toRect(const Value& item)
{
    const Array sides = item.array().value_or(Array());
    if (sides.size() != 4
        || !std::ranges::all_of(sides, [](const Value& side) { return side.real().has_value(); }))
        return std::nullopt;
    return PaperRect{*sides[0].real(), *sides[1].real(), *sides[2].real(), *sides[3].real()};
}

std::optional<Ticket> toTicket(const Value& item)
{
    if (const std::optional<Dictionary> items = item.dictionary())
        return Ticket(*items);
    return std::nullopt;
}

} // namespace

Ticket::Ticket(Dictionary items)
    : m_items(std::move(items))
{
}

bool Ticket::contains(StringView key) const
{
    return m_items.contains(key);
}

Result<Value> Ticket::item(StringView key) const
{
    if (const Value& item = m_items[key])
        return item;
    return Failure{kTicketItemNotFound};
}

Result<String> Ticket::string(StringView key) const
{
    return readAs<String>(m_items[key], &Value::string);
}

Result<std::int32_t> Ticket::int32(StringView key) const
{
    return readAs<std::int32_t>(m_items[key], &Value::int32);
}

Result<double> Ticket::real(StringView key) const
{
    return readAs<double>(m_items[key], &Value::real);
}

Result<bool> Ticket::boolean(StringView key) const
{
    return readAs<bool>(m_items[key], &Value::boolean);
}

Result<PaperRect> Ticket::rect(StringView key) const
{
    return readAs<PaperRect>(m_items[key], toRect);
}

Result<Ticket> Ticket::nested(StringView key) const
{
    return readAs<Ticket>(m_items[key], toTicket);
}

void Ticket::set(StringView key, Value value) const
{
    m_items.set(key, std::move(value));
}

void Ticket::setRect(StringView key, const PaperRect& rect) const
{
    set(key, Array{rect.top, rect.left, rect.bottom, rect.right});
}

std::optional<Dictionary> Ticket::ppdDictionary() const
{
    return m_items[ticket_key::kPpdDictionary].dictionary();
}

} // namespace platform
