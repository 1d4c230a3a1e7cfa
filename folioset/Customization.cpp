/*
 * Looks up single settings in the plug-in's customization entry, mostly below its ListEdit group,
 * and keeps a missing switch apart from one that is off.
 */
#include "folioset/Customization.h"

#include "core/settings/Customization.h"
#include "core/util/Lookups.h"
#include "folioset/PluginContext.h"

#include <algorithm>

namespace folioset {

namespace {

Value EditorSettings(const Value& entry, StringView key)
{
    return DictionaryAt(DictionaryAt(entry, kListEditGroup), key);
}

std::optional<bool> EditorSwitch(const Value& entry, StringView key)
{
    return BooleanAt(EditorSettings(entry, key), kEnableKey);
}

} // namespace

std::optional<Dictionary> ConversionTables(const Value& entry)
{
    return DictionaryAt(entry, u"PjlArgument");
}

bool RowsSwitchStapling(const Value& entry)
{
    // An absent switch is an empty optional, which equals neither true nor false, so both this
    // test and IsSwitchedOff then answer false.
    return EditorSwitch(entry, key::kStapleOption) == true;
}

bool IsSwitchedOff(const Value& entry, StringView key)
{
    return EditorSwitch(entry, key) == false;
}

int ReadListMax(const Value& entry)
{
    constexpr std::int64_t kHighestListMax = 999;
    const Value limits = EditorSettings(entry, key::kEnable);
    const auto wanted = CFDictionaryGetValueWithType(limits, u"MaxValue", TypeCode::Number).integer();
    // Without a number the default of 30 holds; 0 becomes 1 and 5000 becomes 999, so the cast to
    // int cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(wanted.value_or(kDefaultListMax), 1, kHighestListMax));
}

} // namespace folioset
