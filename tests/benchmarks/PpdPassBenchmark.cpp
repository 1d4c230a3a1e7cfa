/*
 * Times one pass of the PPD constraints over a pane of popups, and beside it libcups on the same
 * PPD. Both jobs come from createBigJob, so the two times can be compared. The pass needs a
 * running dialog, a window with a popup for each generated option, and tables that tie option,
 * control and key together by the popup's ID.
 */
#include "core/constraints/Passes.h"
#include "core/ppd/OptionControls.h"
#include "platform/toolbox/Nib.h"
#include "tests/benchmarks/BigPpd.h"
#include "tests/support/FixturePlugIn.h"

#include <benchmark/benchmark.h>

namespace test {
namespace {

using namespace core;

// The PPD must be in place before the job is made, since the job supplies it through ppd().
std::unique_ptr<platform::PrintJob> createBigJob(const ScratchPrinter& printer)
{
    installBigPpd(printer);
    return printer.createJob();
}

Window createWindowOfPopups()
{
    // Popup IDs run from 1, one above the option numbers. They may all lie on the same spot, as
    // they are only looked up by ID.
    std::string definition = R"(<nib signature="Test"><window name="Big" size="200 200">)";
    for (int id = 1; id <= kBigPpdOptions; ++id)
        definition += R"(<popup at="0 0 200 24" id=")" + std::to_string(id) + R"("/>)";
    return platform::createWindowFromDefinition(definition + "</window></nib>", u"Big").value();
}

/// The yardstick: libcups finds the conflicts of the same PPD, and changes no control.
void LibcupsConflicts(benchmark::State& state)
{
    const ScratchPrinter printer;
    const auto job = createBigJob(printer);
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(ppdConflicts(&job->ppd()));
    state.counters["constraints"] = job->ppd().num_consts;
}
BENCHMARK(LibcupsConflicts)->Unit(benchmark::kMillisecond);

/// A pane with a popup for every option. It may take ten times as long as the yardstick.
void PpdPass(benchmark::State& state)
{
    const ScratchPrinter printer;
    DialogFixture dialog(createBigJob(printer), fixturePlugIn());
    dialog.start();

    const Window window = createWindowOfPopups();
    // Sized once and not grown later, because the control table keeps pointers to its elements.
    std::vector<PPDUIOption> options(kBigPpdOptions);
    std::vector<ControlTableEntry> controls;
    std::vector<SetupPPDKeyTableEntry> keys;
    // The ID moves on only in the last statement of the body, so option, popup and table entries
    // of one round share it: ID 1 belongs to Option0.
    for (int id = 1; PPDUIOption & option : options) {
        SetupPPDUIOption(option, &dialog.job().ppd(), bigPpdOption(id - 1));
        RebuildPopupMenuWithPPDOption(FindPlugInControl(window, id), option);
        // With inTicket at 1 the ticket holds each option's default; at 0 this loop leaves the
        // ticket alone.
        if (state.range(0) != 0)
            dialog.ticket().set(option.key, PPDUIOptionGetDefaultKey(&option));
        controls.push_back({id, ControlKind::PopupButton, option.key, true, &option});
        keys.push_back({option.key, id++});
    }
    const ConstraintScope scope{controls, keys, window, dialog.session()};
    const auto constraints = CreateUIConstrainstPPDListForEveryUserPaneArgument(keys, scope.session);

    for ([[maybe_unused]] auto iteration : state) {
        // Each pass starts with the controls enabled again, and that preparation is kept out of
        // the time.
        state.PauseTiming();
        UIConstraintsPPDEnableAllControlsArgument(scope, nullptr);
        state.ResumeTiming();
        UpdateUIConstraintsPPDArgument(scope, *constraints);
    }
    state.counters["constraints"] = static_cast<double>(constraints->size());
    window.dispose();
}
BENCHMARK(PpdPass)->ArgName("inTicket")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace test
