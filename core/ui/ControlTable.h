#pragma once

#include "core/util/Types.h"

// The static tables by which panes and sub-dialogs describe their controls.

namespace core {

struct PPDUIOption;

struct ControlTableEntry {
    std::int32_t controlID = 0;
    ControlKind kind = ControlKind::None;
    /// The PPD keyword, which is also the key in the customization and in the ticket. Empty for none.
    StringView key;
    bool hasRecord = true;
    /// In a working copy, the record's option.
    PPDUIOption* option = nullptr;
};

/// Controls, as a rule labels, that are hidden and disabled together with another.
using RelatedControlList = std::span<const std::int32_t>;

/// Says which control shows a ticket key.
struct SetupPPDKeyTableEntry {
    StringView key;
    std::int32_t controlID = 0;
    RelatedControlList related;
};

using ControlTable = std::span<const ControlTableEntry>;
using KeyTable = std::span<const SetupPPDKeyTableEntry>;

} // namespace core
