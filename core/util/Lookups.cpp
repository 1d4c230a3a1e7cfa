#include "core/util/Lookups.h"

#include "core/util/Strings.h"

namespace core {

namespace {

bool HasType(const Value& value, TypeCode code)
{
    switch (code) {
    case TypeCode::Dictionary: return CFTypeIsValid(value, Value::Type::Dictionary);
    case TypeCode::Array: return CFTypeIsValid(value, Value::Type::Array);
    case TypeCode::String: return CFTypeIsValid(value, Value::Type::String);
    case TypeCode::Url: return CFTypeIsValid(value, Value::Type::Url);
    case TypeCode::Number: return CFTypeIsValid(value, Value::Type::Number);
    case TypeCode::Boolean: return CFTypeIsValid(value, Value::Type::Boolean);
    default: return true;
    }
}

Value OnlyOfType(const Value& value, TypeCode code)
{
    return HasType(value, code) ? value : Value();
}

} // namespace

bool CFTypeIsValid(const Value& value, Value::Type type)
{
    return value && value.type() == type;
}

Value CFDictionaryGetValueWithType(const Value& dictionary, StringView key, TypeCode code)
{
    const auto entries = dictionary.dictionary();
    return entries ? OnlyOfType((*entries)[key], code) : Value();
}

bool CFDictionaryGetValueIfPresentWithType(const Value& dictionary, StringView key, Value& found,
                                           TypeCode code)
{
    found = CFDictionaryGetValueWithType(dictionary, key, code);
    return static_cast<bool>(found);
}

Value CFArrayGetValueAtIndexWithType(const Value& array, std::ptrdiff_t index, TypeCode code)
{
    const auto items = array.array();
    return items && index >= 0 ? OnlyOfType((*items)[static_cast<std::size_t>(index)], code) : Value();
}

std::optional<Dictionary> DictionaryAt(const Value& dictionary, StringView key)
{
    return CFDictionaryGetValueWithType(dictionary, key, TypeCode::Dictionary).dictionary();
}

std::optional<Array> ArrayAt(const Value& dictionary, StringView key)
{
    return CFDictionaryGetValueWithType(dictionary, key, TypeCode::Array).array();
}

std::optional<String> StringAt(const Value& dictionary, StringView key)
{
    return CFDictionaryGetValueWithType(dictionary, key, TypeCode::String).string();
}

std::optional<std::int32_t> Int32At(const Value& dictionary, StringView key)
{
    return CFDictionaryGetValueWithType(dictionary, key, TypeCode::Number).int32();
}

std::optional<bool> BooleanAt(const Value& dictionary, StringView key)
{
    return CFDictionaryGetValueWithType(dictionary, key, TypeCode::Boolean).boolean();
}

String AsciiAt(const Value& dictionary, StringView key, std::size_t maxBytes)
{
    return TextOrEmpty(StringAt(dictionary, key).value_or(u""), maxBytes, platform::Encoding::Ascii);
}

std::optional<std::int32_t> NumberOrNumeral(const Value& value)
{
    if (const auto text = value.string())
        return platform::leadingInteger(*text);
    return value.int32();
}

} // namespace core
