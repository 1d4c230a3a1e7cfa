/*
 * Times the full check of all the lists' rows against a generated rule list. The rules are
 * installed before the dialog starts, and the lists are filled straight into a context that shares
 * the dialog's session, without going through the preference file.
 */
#include "folioset/lists/RowChecks.h"
#include "tests/benchmarks/BigLists.h"
#include "tests/benchmarks/BigRuleList.h"
#include "tests/support/FixturePlugIn.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace test {
namespace {

/// Ten lists of 30 rows against 200 rules may take 8 ms. The time grows linearly with rows and with rules.
void FullRowCheck(benchmark::State& state)
{
    const auto rowCount = static_cast<int>(state.range(0));
    const auto ruleCount = static_cast<int>(state.range(1));
    const ScratchPrinter printer;
    installBigRuleList(printer, ruleCount);
    DialogFixture dialog(printer.createJob(), fixturePlugIn());
    dialog.start();
    core::PDECoreCreateCSTHelpTableArgument(dialog.session());

    folioset::FoliosetPluginContext context;
    context.printSession = dialog.session();
    fillBigLists(context, rowCount);

    for ([[maybe_unused]] auto iteration : state)
        oFLCstUpdateUIConstraintsFullArgument(context);

    // If no list were marked, the time would be that of rules that did not hold.
    if (std::ranges::none_of(context.listTable, &folioset::FoliosetListEntry::conflictMark))
        state.SkipWithError("no rule held for any row");
    // Counts pairs of row and rule: 10 lists of 30 rows against 200 rules make 60,000 an
    // iteration.
    state.SetItemsProcessed(state.iterations() * folioset::kMaxLists * rowCount * ruleCount);
}
// Rows double at 200 rules, then rules halve at 30 rows, so that each growth shows by itself.
BENCHMARK(FullRowCheck)
    ->ArgNames({"rows", "rules"})
    ->Args({30, 200})
    ->Args({60, 200})
    ->Args({120, 200})
    ->Args({30, 100})
    ->Args({30, 50})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace test
