#pragma once

#include "core/ppd/Keywords.h"
#include "core/util/Lookups.h"
#include "folioset/jobkeys/JobKeys.h"

namespace folioset {

/// The word for whatever cannot be told.
inline constexpr StringView kNotSet = u"NOSET";

inline String NumberedKey(StringView item, std::int64_t number)
{
    // Appended to a named text, not added to a temporary: for the sum moved out of the temporary, gcc 12 also
    // follows the path for characters kept in the string's small buffer, where a key this long never is, and
    // warns at the link of an overflow on it.
    String key(item);
    key += platform::format(u"_%02d", {number});
    return key;
}

/// One number of the series: where its item writers read, and where they write.
class NumberedEntry {
public:
    NumberedEntry(std::int64_t number, const JobKeyInputs& inputs, FoliosetJobKeys& keys)
        : m_number(number)
        , m_inputs(inputs)
        , m_keys(keys)
    {
    }

    const JobKeyInputs& inputs() const { return m_inputs; }
    std::optional<String> ticket(StringView key) const { return StringAt(m_inputs.ticket, key); }

    /// The word that one of the driver's conversion tables has for a choice.
    std::optional<String> convert(StringView table, OptionalText choice) const
    {
        return choice ? StringAt(DictionaryAt(m_inputs.tables, table), *choice) : std::nullopt;
    }

    void write(StringView item, OptionalText word) const
    {
        m_keys[NumberedKey(item, m_number)] = word.value_or(kNotSet);
    }

private:
    std::int64_t m_number;
    const JobKeyInputs& m_inputs;
    FoliosetJobKeys& m_keys;
};

inline bool IsKnownPrintType(StringView printType)
{
    return printType == kBlank || printType == choice::kSingle || printType == choice::kDouble
           || printType == kSameAsBody;
}

} // namespace folioset
