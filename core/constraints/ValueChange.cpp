/*
 * Carries out the value change that a rule asks for. vValueChangeArgument picks the numeric or the
 * text form by FeatureValue; wNextOp then tells a value given in the rule (IDENT_EVENT) from one
 * copied from another ticket key (IDENT_COPY). The numeric form sets the control and writes the
 * ticket from it. The text form sets a control if one can show the text, and writes the text to
 * the ticket itself.
 */
#include "core/constraints/Actions.h"
#include "core/constraints/Selections.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/ui/ControlRecord.h"

#include <algorithm>

namespace core {

namespace {

void vValueChangeWithNumberAndIdentEventArgument(const ConstraintScope& scope, const RuleTarget& target,
                                                 std::int32_t value)
{
    target.control.setValue(value);
    // The table row supplies the option to write with, so without a row the control changes but
    // the ticket does not.
    if (const ControlTableEntry* row = scope.rowOf(target.row.controlID))
        WriteControlToTicket(target.row.key, target.control, row->option, scope.session);
}

void vValueChangeWithNumberAndIdentCopyArgument(const ConstraintScope& scope, const RuleTarget& target,
                                                StringView sourceKey)
{
    const ControlTableEntry* row = scope.rowOf(target.row.controlID);
    if (!row || !ShowsChoice(row->kind))
        return;

    const auto option = CreatePPDUIOptionWithCFKey(GetPPDReference(scope.session), target.row.key);
    // The source's keyword is looked up among the target option's own choices, since the two
    // options may list theirs in a different order.
    const int index =
        PPDUIOptionKeyToIndex(option.get(), PDECustomGetJobTicketPPDDict(scope.session, sourceKey));
    // A check box knows only 0 and 1, while the other controls count from 1: index 2 becomes 1 in
    // a check box and 3 in a pop-up. Without a match the control keeps its value, and that value
    // is what gets written below.
    if (index >= 0)
        target.control.setValue(row->kind == ControlKind::CheckBox ? std::min(index, 1) : index + 1);
    WriteControlToTicket(target.row.key, target.control, row->option, scope.session);
}

void ChangeByNumber(const ConstraintScope& scope, const CSTConditionItem& object)
{
    for (const SetupPPDKeyTableEntry& row : scope.keys) {
        // Only a row of the named key has its control looked up; the others get an empty one and
        // are skipped. The loop goes on after a match, so each row with that key is changed.
        const RuleTarget target{row,
                                row.key == object.FeatureName ? scope.control(row.controlID) : Control()};
        if (!target.control)
            continue;
        if (object.wNextOp == IDENT_EVENT)
            vValueChangeWithNumberAndIdentEventArgument(scope, target, object.FeatureValue);
        else if (object.wNextOp == IDENT_COPY)
            vValueChangeWithNumberAndIdentCopyArgument(scope, target, object.FeatureItem);
    }
}

void vValueChangeWithStringDetailOfCheckBox(StringView text, const Control& checkbox)
{
    if (text == choice::kTrue || text == choice::kFalse)
        checkbox.setValue(text == choice::kTrue ? 1 : 0);
}

void vValueChangeWithStringDetailOfPopupAndRadio(const Control& control, PrintSession session,
                                                 StringView keyword, StringView text)
{
    const auto option = CreatePPDUIOptionWithCFKey(GetPPDReference(session), keyword);
    const auto index = FindChoice(option.get(), text);
    // With a maximum of 3, indexes 0 to 2 pass and set the values 1 to 3. A choice beyond the
    // control's range leaves it as it was.
    if (index && *index < control.maximum())
        control.setValue(*index + 1);
}

void vValueChangeWithStringAndIncludeInThisPDE(const ConstraintScope& scope, StringView key, StringView text)
{
    const auto row = std::ranges::find_if(scope.controls, [key](const ControlTableEntry& candidate) {
        return candidate.key == key && ShowsChoice(candidate.kind);
    });
    if (row == scope.controls.end())
        return;
    if (row->kind == ControlKind::CheckBox)
        vValueChangeWithStringDetailOfCheckBox(text, scope.control(row->controlID));
    else
        vValueChangeWithStringDetailOfPopupAndRadio(scope.control(row->controlID), scope.session, key, text);
}

void ChangeByText(const ConstraintScope& scope, const CSTConditionItem& object)
{
    if (object.FeatureName.empty() || object.FeatureItem.empty())
        return;
    std::optional<String> text;
    // Any other operation leaves the text unset, and so does a copy from a key that the ticket
    // lacks; neither changes anything.
    if (object.wNextOp == IDENT_EVENT)
        text = object.FeatureItem;
    else if (object.wNextOp == IDENT_COPY)
        text = PDECustomGetJobTicketPPDDict(scope.session, object.FeatureItem);
    if (!text)
        return;
    // The ticket is written even when no control shows the key or the control has no such choice.
    vValueChangeWithStringAndIncludeInThisPDE(scope, object.FeatureName, *text);
    PDECustomSetJobTicketPPDDict(scope.session, object.FeatureName, *text);
}

} // namespace

void vValueChangeArgument(const ConstraintScope& scope, const CSTRule& rule)
{
    if (rule.Object.FeatureValue >= 0)
        ChangeByNumber(scope, rule.Object);
    else if (rule.Object.FeatureValue == kByText)
        ChangeByText(scope, rule.Object);
}

} // namespace core
