#pragma once

#include "core/util/Types.h"

// Lookups in property lists that come from outside: a value of the wrong type counts as absent, and so does
// anything looked up in what is not a container. That lets lookups chain.

namespace core {

enum class TypeCode { Any = 0, Dictionary = 1, Array = 2, String = 3, Url = 4, Number = 5, Boolean = 6 };

bool CFTypeIsValid(const Value&, Value::Type);
Value CFDictionaryGetValueWithType(const Value& dictionary, StringView key, TypeCode);
/// Stores what the lookup gives, also the missing value, and tells whether it found one.
bool CFDictionaryGetValueIfPresentWithType(const Value& dictionary, StringView key, Value& found, TypeCode);
Value CFArrayGetValueAtIndexWithType(const Value& array, std::ptrdiff_t index, TypeCode);

std::optional<Dictionary> DictionaryAt(const Value& dictionary, StringView key);
std::optional<Array> ArrayAt(const Value& dictionary, StringView key);
std::optional<String> StringAt(const Value& dictionary, StringView key);
std::optional<std::int32_t> Int32At(const Value& dictionary, StringView key);
std::optional<bool> BooleanAt(const Value& dictionary, StringView key);
/// The empty text for a string that is missing, not ASCII or too long.
String AsciiAt(const Value& dictionary, StringView key, std::size_t maxBytes);

/// A number, or the integer that a string starts with.
std::optional<std::int32_t> NumberOrNumeral(const Value&);

} // namespace core
