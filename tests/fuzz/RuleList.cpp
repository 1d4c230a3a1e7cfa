// The rule list, as a dialog loads its plug-in's entry into a table and the rule-list pass then matches each
// rule's conditions against the ticket and runs its action, here on a pane without controls.

#include "core/constraints/Passes.h"
#include "core/constraints/RuleTable.h"
#include "tests/fuzz/ScratchSession.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace core;
    const test::DialogFixture& dialog = fuzz::scratchDialog();
    fuzz::writeInput(test::ScratchPrinter::kRuleList, data, size);

    (void)PDECoreCreateCSTHelpTableArgument(dialog.session());
    UpdateUIConstraintsPLISTArgument({.window = dialog.window(), .session = dialog.session()}, nullptr);
    PDECoreDeleteCSTHelpTableArgument(dialog.session());
    return 0;
}
