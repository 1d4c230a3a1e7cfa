/*
 * Keeps the texts of one pass in a hash map, where adding a key again replaces its value.
 */
#include "core/constraints/ValueCache.h"

#include "core/ppd/Option.h"
#include "core/util/Strings.h"

namespace core {

OptionalText ValueCache::find(const String& key) const
{
    const auto found = m_values.find(key);
    // A stored empty text is still a hit; only an unknown key gives no text.
    return found != m_values.end() ? OptionalText(found->second) : std::nullopt;
}

void ValueCache::add(const CstKeyValueItem& item)
{
    if (!TextOrEmpty(item.key, kMaxKeywordBytes).empty())
        m_values[item.key] = TextOrEmpty(item.value, kMaxKeywordBytes);
}

} // namespace core
