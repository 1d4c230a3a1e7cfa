#pragma once

#include <algorithm>
#include <list>
#include <string>

namespace platform {

/// Remembers what a decoder made of the files that it was given last. The key is a file's whole content, so
/// no answer can be stale. The values are shared between callers, who must not change them.
template <typename T>
class ContentCache {
public:
    using Decoder = T (*)(std::string_view bytes);

    ContentCache(Decoder decoder, std::size_t capacity)
        : m_decoder(decoder)
        , m_capacity(capacity)
    {
    }

    T decode(std::string_view bytes)
    {
        const auto known = std::ranges::find(m_entries, bytes, &Entry::bytes);
        if (known != m_entries.end())
            m_entries.splice(m_entries.begin(), m_entries, known);
        else
            m_entries.push_front({std::string(bytes), m_decoder(bytes)});
        if (m_entries.size() > m_capacity)
            m_entries.pop_back();
        return m_entries.front().value;
    }

private:
    struct Entry {
        std::string bytes;
        T value;
    };

    Decoder m_decoder;
    std::size_t m_capacity;
    std::list<Entry> m_entries; ///< the one used last comes first
};

} // namespace platform
