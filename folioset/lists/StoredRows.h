#pragma once

#include "folioset/lists/Row.h"

// A list's rows as the preference file keeps them: eleven parallel arrays in the list's dictionary.

namespace folioset {

/// The list's row count: the length of its longest array.
std::size_t GetMaxArrayCount(const Value& list);

struct StoredRows {
    RowBuffer rows;     ///< sorted by start page; empty when the list lacks its two body rows
    bool sound = false; ///< there are rows, and every exception row has a page text
};

/// Reads at most `listMax` exception rows. Gaps are filled from the session's ticket and PPD.
StoredRows ReadStoredRows(const Value& list, int listMax, PrintSession);
void WriteStoredRows(const RowBuffer&, const Dictionary& list);

} // namespace folioset
