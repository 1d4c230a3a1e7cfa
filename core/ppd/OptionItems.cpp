/*
 * Looks up an option's items by index, keyword or display text, and adds items to it. The
 * conversions run through an index: a search gives a position, or -1 when nothing matches, and
 * ItemAt turns a position outside the list into no item. A null option counts as an option without
 * items, so the lookups can be chained without a check between them.
 */
#include "core/ppd/Option.h"
#include "core/util/Strings.h"

#include <algorithm>

namespace core {

namespace {

// The range test comes before the subscript. For a null option the count is 0, so no index passes
// and the pointer is not followed.
const PPDUIOptionItem* ItemAt(const PPDUIOption* option, int index)
{
    return index >= 0 && index < PPDUIOptionGetItemCount(option) ? &option->items[index] : nullptr;
}

// Searches from the end, so among duplicates the last one wins: for the keys A, B, A the key A
// gives 2. Running off the front leaves -1, which is also the result for an empty or null option.
int LastIndexWith(const PPDUIOption* option, auto PPDUIOptionItem::*field, OptionalText text)
{
    int index = PPDUIOptionGetItemCount(option) - 1;
    while (index >= 0 && !CFStringEqualTo(option->items[index].*field, text))
        --index;
    return index;
}

} // namespace

int PPDUIOptionKeyToIndex(const PPDUIOption* option, OptionalText key)
{
    return LastIndexWith(option, &PPDUIOptionItem::key, key);
}

int PPDUIOptionKeyToIndexByAlias(const PPDUIOption* option, OptionalText alias)
{
    return LastIndexWith(option, &PPDUIOptionItem::alias, alias);
}

std::optional<String> PPDUIOptionKeyToAlias(const PPDUIOption* option, OptionalText key)
{
    return PPDUIOptionIndexToAlias(option, PPDUIOptionKeyToIndex(option, key));
}

std::optional<String> PPDUIOptionAliasToKey(const PPDUIOption* option, OptionalText alias)
{
    return PPDUIOptionIndexToKey(option, PPDUIOptionKeyToIndexByAlias(option, alias));
}

std::optional<String> PPDUIOptionIndexToKey(const PPDUIOption* option, int index)
{
    const PPDUIOptionItem* item = ItemAt(option, index);
    return item ? std::optional(item->key) : std::nullopt;
}

std::optional<String> PPDUIOptionIndexToAlias(const PPDUIOption* option, int index)
{
    const PPDUIOptionItem* item = ItemAt(option, index);
    return item ? item->alias : std::nullopt;
}

std::optional<String> PPDUIOptionGetSelfKey(const PPDUIOption* option)
{
    return option ? std::optional(option->key) : std::nullopt;
}

std::optional<String> PPDUIOptionGetSelfAlias(const PPDUIOption* option)
{
    return option ? option->alias : std::nullopt;
}

int PPDUIOptionGetItemCount(const PPDUIOption* option)
{
    return option ? static_cast<int>(option->items.size()) : 0;
}

int PPDUIOptionGetDefaultIndex(const PPDUIOption* option)
{
    return option ? option->defaultIndex : 0;
}

// A null option gives index 0 here, which ItemAt then refuses, so the result is none.
std::optional<String> PPDUIOptionGetDefaultKey(const PPDUIOption* option)
{
    return PPDUIOptionIndexToKey(option, PPDUIOptionGetDefaultIndex(option));
}

std::optional<String> PPDUIOptionGetDefaultAlias(const PPDUIOption* option)
{
    return PPDUIOptionIndexToAlias(option, PPDUIOptionGetDefaultIndex(option));
}

bool PPDUIOptionAppendItems(PPDUIOption& option, std::span<const PPDUIOptionItem> items)
{
    // The items may be the option's own, which move as it grows.
    for (const PPDUIOptionItem& item : std::vector(items.begin(), items.end()))
        option.items.push_back({item.key, item.alias.value_or(u""), item.paper});
    return !items.empty();
}

void PPDUIOptionAppendItemsWithStrings(PPDUIOption& option, std::span<const String> keys,
                                       std::span<const String> aliases)
{
    // A key already in the option is skipped, including one added earlier in this loop. Aliases
    // stay paired with keys by position even after a skip, and a key beyond the end of the aliases
    // gets an empty one.
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (std::ranges::find(option.items, keys[index], &PPDUIOptionItem::key) == option.items.end())
            option.items.push_back({keys[index], index < aliases.size() ? aliases[index] : u""});
    }
}

} // namespace core
