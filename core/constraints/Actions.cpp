/*
 * Carries out a rule once it holds: RunAction picks the action by instruction, and the actions
 * work on the scope's controls and write changed choices to the ticket. Both graying actions get
 * their control through TargetToGrayOut, which gives nothing unless the rule asks for it.
 * Disabling an item follows a fixed order: the item goes first, then a selection that stood on it
 * moves on, and only then is the ticket written, so that it receives the new choice.
 */
#include "core/constraints/Actions.h"

#include "core/constraints/ItemList.h"
#include "core/constraints/Selections.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"

#include <algorithm>

namespace core {

namespace {

std::optional<RuleTarget> TargetToGrayOut(const ConstraintScope& scope, const CSTRule& rule)
{
    if (std::ranges::find(rule.options, O_OPE_GOUT, &CSTOptionRecord::instruction) == rule.options.end())
        return std::nullopt;
    return scope.targetOf(rule.Object.FeatureName);
}

void vActOptionWithDPICOdetailWithGrayoutArgument(const ConstraintScope& scope, const RuleTarget& target,
                                                  std::int32_t item)
{
    const ItemList items(target.control);
    const bool isRadioGroup = target.control.kind() == ControlKind::RadioGroup;
    items.setEnabled(item, false);
    if (isRadioGroup)
        items.disableIfOneIsLeft();
    // Only a selection on the disabled item has to move: with value 3, disabling item 2 ends here
    // and writes nothing.
    if (target.control.value() != item)
        return;

    // With no item enabled, a radio group falls back to item 1 and is disabled, while a popup
    // keeps its value.
    if (isRadioGroup)
        items.selectFirstEnabledOrGiveUp();
    else
        items.selectFirstEnabled();
    // Several rows can share one control, so each of them writes the new value with its own
    // option.
    for (const ControlTableEntry& row : scope.controls) {
        if (row.controlID == target.row.controlID)
            WriteControlToTicket(target.row.key, target.control, row.option, scope.session);
    }
}

void vDPICOdetailForPPDtypeArgument(const ConstraintScope& scope, const RuleTarget& target,
                                    const CSTRule& rule)
{
    const ItemList items(target.control);
    const auto option = CreatePPDUIOptionWithCFKey(GetPPDReference(scope.session), rule.Object.FeatureName);
    // Choices count from 0 and items from 1, so choice index 2 disables item 3. An unknown choice
    // disables nothing.
    if (const auto index = FindChoice(option.get(), rule.Change.FeatureItem))
        items.setEnabled(*index + 1, false);

    const auto current = PDECustomGetJobTicketPPDDict(scope.session, rule.Change.FeatureName);
    if (!current)
        return;
    const ControlTableEntry* row = scope.rowOf(target.row.controlID);
    // The selection moves only when the ticket holds the disabled choice, and it moves even
    // without a row, which is needed just for the write. After giving up, nothing is written.
    if (*current == rule.Change.FeatureItem && items.selectFirstEnabledOrGiveUp() && row)
        WriteControlToTicket(row->key, target.control, row->option, scope.session);
    if (items.disableIfOneIsLeft() && row)
        UIConstraintsPPDDisableRelatedControl(scope, *row);
}

/// By choice, a radio group is restricted exactly as a popup is.
constexpr auto vDPICOdetailForPPDtypeForRadioGroupArgument = vDPICOdetailForPPDtypeArgument;

} // namespace

void RunAction(const ConstraintScope& scope, const CSTRule& rule, const CSTHelpDisplayTarget* hints)
{
    switch (rule.instruction) {
    case M_OPE_VRCHG:
        // The value changes before the control is disabled; without a text in Change only the
        // disabling is left.
        if (!rule.Change.FeatureItem.empty())
            vValueChangeArgument(scope, rule);
        vActOptionWithVRCHG(scope, rule);
        break;
    case M_OPE_DPICO: vActOptionWithDPICOArgument(scope, rule); break;
    case M_OPE_HINT: vActOptionWithHINTArgument(scope, rule, hints); break;
    default: break;
    }
}

void vActOptionWithVRCHG(const ConstraintScope& scope, const CSTRule& rule)
{
    if (const auto target = TargetToGrayOut(scope, rule)) {
        target->control.setEnabled(false);
        scope.disableRelated(target->row);
    }
}

void vActOptionWithDPICOArgument(const ConstraintScope& scope, const CSTRule& rule)
{
    const auto target = TargetToGrayOut(scope, rule);
    // A missing target counts as kind None, so the return below covers it too and *target is read
    // only when there is one.
    const ControlKind kind = target ? target->control.kind() : ControlKind::None;
    if (kind != ControlKind::PopupButton && kind != ControlKind::RadioGroup)
        return;

    if (rule.Change.FeatureValue >= 0)
        vActOptionWithDPICOdetailWithGrayoutArgument(scope, *target, rule.Change.FeatureValue);
    else if (kind == ControlKind::PopupButton)
        vDPICOdetailForPPDtypeArgument(scope, *target, rule);
    else
        vDPICOdetailForPPDtypeForRadioGroupArgument(scope, *target, rule);
}

void vActOptionWithHINTArgument(const ConstraintScope& scope, const CSTRule& rule,
                                const CSTHelpDisplayTarget* hints)
{
    const StringView name = rule.Object.FeatureItem.empty() ? kMainHintTarget : rule.Object.FeatureItem;
    if (!hints || hints->name != name || scope.keys.empty() || !scope.control(scope.keys.front().controlID))
        return;
    for (const CSTOptionRecord& option : rule.options) {
        if (option.instruction == O_OPE_HINT)
            ShowHint(option.id, hints);
    }
}

} // namespace core
