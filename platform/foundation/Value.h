#pragma once

#include "platform/foundation/String.h"
#include "platform/foundation/Url.h"

#include <concepts>
#include <map>
#include <memory>

namespace platform {

class Value;

using Data = std::vector<std::uint8_t>;

/// A point in time as a property list writes it; kept so that rewriting a file loses nothing.
struct Date {
    String iso8601;
    bool operator==(const Date&) const = default;
};

/// A shared reference to an array: copies see each other's changes, and const guards only the reference.
class Array {
public:
    using Items = std::vector<Value>;

    Array();
    /// `Array{x}` holds x, even when x is an array; another reference is made with `=` or parentheses.
    Array(std::initializer_list<Value>);

    std::size_t size() const;
    bool empty() const;
    /// The missing value for an index past the end.
    const Value& operator[](std::size_t index) const;
    Items::const_iterator begin() const;
    Items::const_iterator end() const;

    void append(Value) const;
    /// The index `size()` appends; a greater one changes nothing.
    void set(std::size_t index, Value) const;
    void remove(std::size_t index) const;

    /// Compares contents.
    bool operator==(const Array&) const;

private:
    std::shared_ptr<Items> m_items;
};

/// A shared reference to a dictionary, in the same sense. Keys are compared exactly and kept sorted.
class Dictionary {
public:
    using Entries = std::map<String, Value, std::less<>>;

    Dictionary();
    Dictionary(std::initializer_list<std::pair<const String, Value>>);

    std::size_t size() const;
    bool empty() const;
    bool contains(StringView key) const;
    /// The missing value for an absent key. The reference lasts until the entry changes.
    const Value& operator[](StringView key) const;
    Entries::const_iterator begin() const;
    Entries::const_iterator end() const;

    /// Setting the missing value removes the entry.
    void set(StringView key, Value) const;
    void remove(StringView key) const;

    bool operator==(const Dictionary&) const;

private:
    std::shared_ptr<Entries> m_entries;
};

/// Anything that a property list or a ticket can hold, or the missing value.
class Value {
public:
    enum class Type { Missing, Dictionary, Array, String, Url, Number, Boolean, Data, Date };

    Value() = default;
    Value(Dictionary);
    Value(Array);
    Value(String);
    Value(StringView);
    Value(const char16_t*);
    Value(Url);
    Value(Data);
    Value(Date);
    Value(double);
    template <std::integral T>
    Value(T value)
        : m_value(static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(value))
    {
    }
    template <typename T>
    Value(const std::optional<T>& value)
        : Value(value ? Value(*value) : Value())
    {
    }

    Type type() const;
    /// Whether there is a value at all; a boolean's own value is `boolean()`.
    explicit operator bool() const { return type() != Type::Missing; }

    // Each gives none for a value of another type.
    std::optional<Dictionary> dictionary() const;
    std::optional<Array> array() const;
    std::optional<String> string() const;
    std::optional<Url> url() const;
    std::optional<Data> data() const;
    std::optional<Date> date() const;
    std::optional<bool> boolean() const;
    /// Any number: a real is cut to its whole part, and held to the range.
    std::optional<std::int64_t> integer() const;
    /// The low 32 bits of `integer()`.
    std::optional<std::int32_t> int32() const;
    std::optional<double> real() const;
    bool isReal() const;

    /// A copy that shares no container with this value.
    Value deepCopy() const;

    bool operator==(const Value&) const;

private:
    std::variant<std::monostate, Dictionary, Array, String, Url, std::int64_t, double, bool, Data, Date>
        m_value;
};

} // namespace platform
