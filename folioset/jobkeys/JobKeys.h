#pragma once

#include "folioset/lists/Row.h"
#include "folioset/shared/DetailView.h"

#include <map>

// The numbered keys that tell the printer's filter which pages differ from the body, and how. Their names,
// numbering and words are a contract with that filter: see docs/job-keys.md.

namespace folioset {

using FoliosetJobKeys = std::map<String, String>;

/// Everything that the job keys depend on.
struct JobKeyInputs {
    std::span<const FoliosetRow> rows;
    std::optional<String> listPunchOption;
    std::optional<String> listStapleOption;
    Dictionary ticket; ///< the PPD dictionary: the body's settings and the covers
    std::span<const shared::TrayInfoItem> trays;
    shared::TrayInfoItem bodyTray;
    Value tables; ///< the customization's "PjlArgument"
    /// Whether a row's stapling is "On", "Off" or "Same", rather than a staple option of its own.
    bool rowsSwitchStapling = false;
};

/// The enable key of every number that covers and rows can take, switched off.
FoliosetJobKeys DisabledJobKeys(int listMax);

/// The keys of the covers that are switched on, and after them those of the exception rows.
FoliosetJobKeys MakeJobKeys(const JobKeyInputs&);

} // namespace folioset
