#pragma once

#include "folioset/PluginContext.h"

// The punch and the staple option belong to a list as a whole. The list's entry owns them; the context and
// the ticket mirror those of the current list.

namespace folioset {

struct ListOptionField {
    StringView key;
    std::optional<String> FoliosetListEntry::*inEntry;
    std::optional<String> FoliosetPluginContext::*inContext;
};

inline constexpr std::array kListOptions{
    ListOptionField{key::kPunchOption, &FoliosetListEntry::punchOption,
                    &FoliosetPluginContext::listPunchOption},
    ListOptionField{key::kStapleOption, &FoliosetListEntry::stapleOption,
                    &FoliosetPluginContext::listStapleOption},
};

/// The entry with the PPD's default for each option that it lacks.
FoliosetListEntry WithDefaultOptions(FoliosetListEntry, PrintSession);
/// Brings the entry's options into the context and the ticket; the PPD's defaults for those that it lacks.
void MirrorListOptions(FoliosetPluginContext&, const FoliosetListEntry&);

} // namespace folioset
