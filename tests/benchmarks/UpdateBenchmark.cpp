/*
 * Times what a pane does on one update, with the installed plug-in bundles in a running dialog. A
 * scratch printer is prepared, the dialog started and its preview emptied; then the measured
 * updates run, and a check afterwards fails the benchmark if they did not do the full work. One
 * benchmark compares two panes with a full preview, the other loads Folioset with lists, rules and
 * PPD constraints as well.
 */
#include "folioset/lists/SavedLists.h"
#include "host/Installation.h"
#include "platform/foundation/Bundle.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "tests/benchmarks/BigLists.h"
#include "tests/benchmarks/BigPpd.h"
#include "tests/benchmarks/BigRuleList.h"
#include "tests/support/DialogFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace test {
namespace {

using namespace platform;

// The number of rules that UpdateAtEveryLimit installs.
constexpr int kMostRules = 200;

/// Of the ten layers, a poster excludes the binding edge, and a single border the double one.
constexpr int kMostLayers = 8;
// Applied to the job before the dialog starts, so that the preview has its eight layers to draw.
constexpr std::pair<StringView, StringView> kFullestPreview[] = {
    {u"number-up", u"4"},        {u"page-border", u"double"}, {u"VQDuplex", u"Double"},
    {u"PunchSet", u"True"},      {u"StapleSet", u"True"},     {u"StapleOption", u"2Staples"},
    {u"PunchOption", u"3holes"},
};

// The folder goes into the plug-in together with the factory loaded from it.
PlugIn loadBundle(const std::string& name)
{
    const std::filesystem::path folder = host::Installation::at(BUILD_TREE).extensions / (name + ".plugin");
    std::string reason;
    return {folder, Bundle::open(folder)->loadFactory(Uuid::parse(kDialogExtensionTypeID).value(), reason)};
}

std::unique_ptr<PrintJob> createJobWithFullestPreview(const ScratchPrinter& printer)
{
    std::unique_ptr<PrintJob> job = printer.createJob();
    for (const auto& [option, value] : kFullestPreview)
        job->applyOption(option, value);
    return job;
}

/// A hit on the view switch does nothing but update. The drawing that this asks for counts, too.
void update(const core::PDECoreContext& context)
{
    // The event goes straight to the control, with the control itself as parameter, as if it had
    // been hit. Its value stays as it was.
    context.viewSwitch.send(Event(event::kControlHit).set(parameter::kControl, context.viewSwitch));
    // Runs the drawing that the update queued. Without this the loop would time the update alone.
    handlePendingEvents();
}

/// So that the layers counted afterwards are those that the measured updates read.
void showEmptyPreview(core::PDECoreContext& context)
{
    // The order matters: the update after the switch may read layers itself, so they are dropped
    // only once it is over.
    context.viewSwitch.setValue(core::kViewPreview);
    update(context);
    context.paperView.layerImages = {};
}

void requireFullestPreview(benchmark::State& state, const core::PDECoreContext& context)
{
    const auto isRead = [](const std::optional<Image>& layer) { return layer.has_value(); };
    // Fails on more layers as well as on fewer.
    if (std::ranges::count_if(context.paperView.layerImages, isRead) != kMostLayers)
        state.SkipWithError("the preview lacks a layer");
}

void PaneUpdate(benchmark::State& state, const char* bundle)
{
    const ScratchPrinter printer;
    DialogFixture dialog(createJobWithFullestPreview(printer), loadBundle(bundle));
    dialog.start();
    showEmptyPreview(dialog.context());

    for ([[maybe_unused]] auto iteration : state)
        update(dialog.context());
    requireFullestPreview(state, dialog.context());
}
BENCHMARK_CAPTURE(PaneUpdate, Folioset, "Folioset")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaneUpdate, Cover, "Cover")->Unit(benchmark::kMillisecond);

/// The rows are checked by the first update after the pane opens or the lists change.
void UpdateAtEveryLimit(benchmark::State& state)
{
    // Lists, rules and PPD must all be in place before the job and the dialog are made.
    const ScratchPrinter printer;
    saveBigLists(printer, folioset::kDefaultListMax);
    installBigRuleList(printer, kMostRules);
    // The 4096 constraints share just three forbidden choices, about 1365 for each. They belong to
    // Folioset's own options, not to the generated ones.
    installBigPpd(printer, {"*FL-PunchOption 3holes", "*FL-PunchOption 4holes", "*FL-StapleOption 2Staples"});
    DialogFixture dialog(createJobWithFullestPreview(printer), loadBundle("Folioset"));
    dialog.start();
    core::PDECoreContext& context = dialog.context();
    // The cast holds only because the bundle loaded above is Folioset.
    auto& plugIn = static_cast<folioset::FoliosetPluginContext&>(*context.pluginContext);
    showEmptyPreview(context);

    for ([[maybe_unused]] auto iteration : state) {
        // With rowCheck at 1 the flag is raised before each update, so each one checks the rows
        // again. At 0 it is lowered, and the updates leave the rows alone.
        plugIn.bFLCstNeedRefresh = state.range(0) != 0;
        update(context);
    }

    requireFullestPreview(state, context);
    // The mark shows that a rule held for a row of the first list. With rowCheck at 0 it stems
    // from the update in showEmptyPreview, before the measuring began.
    if (ListCount(plugIn) != folioset::kMaxLists || !plugIn.listTable.front().conflictMark
        || context.paneConstraintLists.front().lock()->size() != kBigPpdConstraints)
        state.SkipWithError("the pane is not at its limits");
}
BENCHMARK(UpdateAtEveryLimit)->ArgName("rowCheck")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace test
