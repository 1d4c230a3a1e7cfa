#pragma once

#include "core/ui/ControlTable.h"

namespace core {

/// A row of the key table, and its control.
struct RuleTarget {
    const SetupPPDKeyTableEntry& row;
    Control control;
};

/// What a constraint pass works on: one pane or sub-dialog.
struct ConstraintScope {
    ControlTable controls; ///< the working copy, whose rows carry their options
    KeyTable keys;
    Window window;
    PrintSession session;

    /// One of the plug-in's controls in the window. Id 0 names none.
    Control control(std::int32_t id) const;
    /// The control table's first row for that control, or null.
    const ControlTableEntry* rowOf(std::int32_t id) const;
    /// The key table's first row for that key whose control is in the window.
    std::optional<RuleTarget> targetOf(StringView key) const;
    void disableRelated(const SetupPPDKeyTableEntry&) const;
};

/// If the row's control is disabled, disables the controls that the key table relates to it.
void UIConstraintsPPDDisableRelatedControl(const ConstraintScope&, const ControlTableEntry&);

} // namespace core
