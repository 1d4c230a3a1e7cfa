#include "platform/foundation/Value.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

template <typename T>
std::optional<T> alternative(const auto& variant)
{
    if (const T* held = std::get_if<T>(&variant))
        return *held;
    return std::nullopt;
}

std::int64_t wholePart(double number)
{
    constexpr double kLimit = 0x1p63;
    if (std::abs(number) >= kLimit)
        return number < 0 ? INT64_MIN : INT64_MAX;
    return std::isnan(number) ? 0 : static_cast<std::int64_t>(number);
}

} // namespace

Value::Value(Dictionary value)
    : m_value(std::move(value))
{
}

Value::Value(Array value)
    : m_value(std::move(value))
{
}

Value::Value(String value)
    : m_value(std::move(value))
{
}

Value::Value(StringView value)
    : m_value(String(value))
{
}

Value::Value(const char16_t* value)
    : m_value(String(value))
{
}

Value::Value(Url value)
    : m_value(std::move(value))
{
}

Value::Value(Data value)
    : m_value(std::move(value))
{
}

Value::Value(Date value)
    : m_value(std::move(value))
{
}

Value::Value(double value)
    : m_value(value)
{
}

Value::Type Value::type() const
{
    static constexpr std::array kTypeOfAlternative{
        Type::Missing, Type::Dictionary, Type::Array,   Type::String, Type::Url,
        Type::Number,  Type::Number,     Type::Boolean, Type::Data,   Type::Date};
    static_assert(kTypeOfAlternative.size() == std::variant_size_v<decltype(m_value)>);
    return kTypeOfAlternative[m_value.index()];
}

std::optional<Dictionary> Value::dictionary() const
{
    return alternative<Dictionary>(m_value);
}

std::optional<Array> Value::array() const
{
    return alternative<Array>(m_value);
}

std::optional<String> Value::string() const
{
    return alternative<String>(m_value);
}

std::optional<Url> Value::url() const
{
    return alternative<Url>(m_value);
}

std::optional<Data> Value::data() const
{
    return alternative<Data>(m_value);
}

std::optional<Date> Value::date() const
{
    return alternative<Date>(m_value);
}

std::optional<bool> Value::boolean() const
{
    return alternative<bool>(m_value);
}

std::optional<std::int64_t> Value::integer() const
{
    if (isReal())
        return wholePart(std::get<double>(m_value));
    return alternative<std::int64_t>(m_value);
}

std::optional<std::int32_t> Value::int32() const
{
    if (const std::optional<std::int64_t> number = integer())
        return static_cast<std::int32_t>(*number);
    return std::nullopt;
}

std::optional<double> Value::real() const
{
    if (const auto* number = std::get_if<std::int64_t>(&m_value))
        return static_cast<double>(*number);
    return alternative<double>(m_value);
}

bool Value::isReal() const
{
    return std::holds_alternative<double>(m_value);
}

Value Value::deepCopy() const
{
    if (const auto* original = std::get_if<Dictionary>(&m_value)) {
        const Dictionary copy;
        for (const auto& [key, value] : *original)
            copy.set(key, value.deepCopy());
        return copy;
    }
    if (const auto* original = std::get_if<Array>(&m_value)) {
        const Array copy;
        for (const Value& item : *original)
            copy.append(item.deepCopy());
        return copy;
    }
    return *this;
}

bool Value::operator==(const Value& other) const
{
    if (isReal() != other.isReal())
        return real() == other.real();
    return m_value == other.m_value;
}

} // namespace platform
