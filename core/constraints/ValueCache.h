#pragma once

#include "core/util/Types.h"

#include <unordered_map>

namespace core {

struct CstKeyValueItem {
    String key;
    String value;
};

/// The texts that one pass has read. They stay to its end, whatever the pass itself does to the ticket.
class ValueCache {
public:
    /// The text lasts as long as the cache, or until its key is added again.
    OptionalText find(const String& key) const;
    /// Keys and values are kept up to the length of a PPD keyword: a longer key is not found again, and a
    /// longer value comes back empty.
    void add(const CstKeyValueItem&);

private:
    std::unordered_map<String, String> m_values;
};

} // namespace core
