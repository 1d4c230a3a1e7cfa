/*
 * Finds controls for the constraint passes and carries a disabled state over to related controls.
 * The lookups start from a key or a control id and settle on the first match, so the order of rows
 * in the tables counts.
 */
#include "core/constraints/Scope.h"

#include "core/plugin/Module.h"

#include <algorithm>

namespace core {

namespace {

constexpr std::size_t kMaxRelatedControls = 16;

} // namespace

Control ConstraintScope::control(std::int32_t id) const
{
    return id != 0 ? FindPlugInControl(window, id) : Control();
}

const ControlTableEntry* ConstraintScope::rowOf(std::int32_t id) const
{
    const auto row = std::ranges::find(controls, id, &ControlTableEntry::controlID);
    return row != controls.end() ? &*row : nullptr;
}

std::optional<RuleTarget> ConstraintScope::targetOf(StringView key) const
{
    for (const SetupPPDKeyTableEntry& row : keys) {
        if (row.key != key)
            continue;
        // A row whose control is not in the window is passed over, so a later row with the same
        // key can still match.
        if (const Control found = control(row.controlID))
            return RuleTarget{row, found};
    }
    return std::nullopt;
}

void ConstraintScope::disableRelated(const SetupPPDKeyTableEntry& row) const
{
    for (const std::int32_t id : row.related.first(std::min(row.related.size(), kMaxRelatedControls)))
        control(id).setEnabled(false);
}

void UIConstraintsPPDDisableRelatedControl(const ConstraintScope& scope, const ControlTableEntry& row)
{
    const auto keyRow = std::ranges::find(scope.keys, row.controlID, &SetupPPDKeyTableEntry::controlID);
    if (keyRow == scope.keys.end() || keyRow->related.empty())
        return;
    const Control control = scope.control(row.controlID);
    // Related controls are only disabled here, never enabled; that is left to the reset pass.
    if (control && !control.isEnabled())
        scope.disableRelated(*keyRow);
}

} // namespace core
