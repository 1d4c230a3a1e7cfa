/*
 * Brings the controls of a pane or sub-dialog in line with the constraints that hold now. Both
 * entry points begin with the built-in pass, since it resets the controls and would wipe out what
 * an earlier pass had disabled; the later passes then take more away. The two rule passes work
 * alike: they walk their rules in table order and run the action of one that holds before they
 * judge the next.
 */
#include "core/constraints/Passes.h"

#include "core/constraints/Actions.h"
#include "core/constraints/Matching.h"
#include "core/plugin/Context.h"
#include "core/ppd/Paper.h"
#include "platform/toolbox/Menu.h"

namespace core {

namespace {

constexpr std::int32_t kDefaultHint = 0;

void vRappedEnableAllMenuItems(const Control& popup)
{
    const platform::Menu menu(popup);
    // A rule can name item 0, which is the whole menu.
    menu.setItemEnabled(0, true);
    for (int item = 1; item <= menu.itemCount(); ++item) {
        menu.setItemEnabled(item, true);
        menu.setItemIcon(item, std::nullopt);
    }
    popup.redraw();
}

void ResetPopup(const ConstraintScope& scope, const ControlTableEntry& row, const Control& popup)
{
    if (popup.kind() != ControlKind::PopupButton)
        return;
    // A popup without items matches neither branch and keeps the state it has.
    if (popup.maximum() > 1) {
        popup.setEnabled(true);
        vRappedEnableAllMenuItems(popup);
    } else if (popup.maximum() == 1) {
        // Disabled first, because UIConstraintsPPDDisableRelatedControl acts only on a row whose
        // control is already disabled.
        popup.setEnabled(false);
        UIConstraintsPPDDisableRelatedControl(scope, row);
        platform::Menu(popup).setItemIcon(1, std::nullopt);
    }
}

void ResetControl(const ConstraintScope& scope, const ControlTableEntry& row)
{
    const Control control = scope.control(row.controlID);
    switch (row.kind) {
    case ControlKind::Icon: break;
    case ControlKind::PopupButton: ResetPopup(scope, row, control); break;
    // The buttons are enabled one by one, then the fallthrough enables the group that holds them.
    case ControlKind::RadioGroup:
        for (const Control& button : control.children())
            button.setEnabled(true);
        [[fallthrough]];
    default: control.setEnabled(true);
    }
}

} // namespace

void ApplyPaneConstraints(const ConstraintScope& scope, Rules builtIn, PaneConstraints& paneArray)
{
    const PDECoreContext* context = PDECoreGetContextArgument(scope.session);
    // Without a context the pane stays as it was: not even the reset is done. A sub-dialog
    // differs, for its built-in pass has run before the context is asked for.
    if (!context)
        return;
    UpdateSupportPageSizeArgument(scope.session);
    if (!paneArray)
        paneArray = CreateUIConstrainstPPDListForEveryUserPaneArgument(scope.keys, scope.session);

    const CSTHelpDisplayTarget hints{kMainHintTarget, context->hintIcon, context->hintText};
    UpdateUIConstraintsSOLIDArgument(scope, builtIn, &hints);
    UpdateUIConstraintsPLISTArgument(scope, &hints);
    UpdateUIConstraintsPPDArgument(scope, *paneArray);
}

void ApplyDialogConstraints(const ConstraintScope& scope, Rules builtIn)
{
    UpdateUIConstraintsSOLIDArgument(scope, builtIn, nullptr);

    const PDECoreContext* context = PDECoreGetContextArgument(scope.session);
    if (!context || context->paneConstraintCount() == 0)
        return;
    // The context holds its arrays weakly, so lock() gives null once the pane has let go of the
    // array, and the PPD pass is skipped.
    if (const PaneConstraints paneArray = context->paneConstraintLists.front().lock())
        UpdateUIConstraintsPPDArgument(scope, *paneArray);
}

void UIConstraintsPPDEnableAllControlsArgument(const ConstraintScope& scope,
                                               const CSTHelpDisplayTarget* hints)
{
    for (const ControlTableEntry& row : scope.controls)
        ResetControl(scope, row);
    PDECoreCSTHelpDisplayArgument(std::nullopt, hints);
    ShowHint(kDefaultHint, hints);
}

void UpdateUIConstraintsSOLIDArgument(const ConstraintScope& scope, Rules builtIn,
                                      const CSTHelpDisplayTarget* hints)
{
    UIConstraintsPPDEnableAllControlsArgument(scope, hints);
    for (const CSTRule& rule : WalkRules(builtIn)) {
        if (bMatchConditionArgument(scope, rule))
            RunAction(scope, rule, hints);
    }
}

void UpdateUIConstraintsPLISTArgument(const ConstraintScope& scope, const CSTHelpDisplayTarget* hints)
{
    const CSTHelpTable* table = PDECoreGetCSTHelpTablePtrArgument(scope.session);
    if (!table)
        return;
    // Lives for one pass, so the rules share looked-up values but the next update starts afresh.
    ValueCache cache;
    for (const CSTRule& rule : table->walk()) {
        if (bMatchConditionWithPlistArgument(scope, *table, rule, cache))
            RunAction(scope, rule, hints);
    }
}

} // namespace core
