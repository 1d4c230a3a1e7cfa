/*
 * Carries out the pane's operations for whichever layout the record was made with. Loading fills
 * the control set from a ticket dictionary, a change by the user goes from the control to the
 * ticket and then starts an update, and saving copies the set into a dictionary. An update applies
 * the constraints, matches the labels and refreshes the detail view. Embedding has to come before
 * opening and updating, since it supplies the user pane and binds the controls. The opened flag,
 * set by opening and cleared by closing, decides whether saving reads the controls first.
 */
#include "cover/CoverPane.h"

#include "core/plugin/Accessors.h"
#include "core/ppd/Session.h"
#include "core/settings/Customization.h"
#include "core/ui/Windows.h"
#include "core/util/Lookups.h"
#include "cover/Layouts.h"

namespace cover {

namespace {

/// The id of a popup's label is the popup's own plus this.
constexpr std::int32_t kLabelOffset = 100;

/// A label is hidden and greyed together with its popup.
void MatchLabels(CoverPane& pane)
{
    // Only popups have such labels: popup 1003 has its label at 1103. Other rows are passed over,
    // so no label is looked up for them.
    pane.controls.forEach([&](const ControlTableEntry& row, const PDEControlData& record) {
        if (row.kind != ControlKind::PopupButton)
            return;
        const Control label = pane.userPane.find({PlugInSignature, row.controlID + kLabelOffset});
        label.setVisible(record.control.isVisible());
        label.setEnabled(record.control.isEnabled());
    });
}

} // namespace

// The references in the dialog state point at members of the derived record, which are not
// constructed yet at this point. They may be stored here but not read or written.
CoverPane::CoverPane(const CoverLayout& layout, DialogState dialog, PrintSession session)
    : layout(layout)
    , dialog(dialog)
    , printSession(session)
    , controls(layout.controls, MyEntryPListCreateCustomGroupArgument(session, kMainGroup), session)
{
}

Status DeleteCoverPane(CoverPane& pane)
{
    PDECoreDeleteCSTHelpTableArgument(pane.printSession);
    // Released only when the record has constraints, whereas the help table above is released in
    // any case.
    if (pane.dialog.constraints)
        ReleaseUIConstrainstPPDListForEveryUserPaneArgument(pane.printSession);
    return kNoError;
}

Status EmbedCoverPane(CoverPane& pane, const Control& userPane, const Control&)
{
    pane.userPane = userPane;
    if (const Status status = EmbedControlsFromNib(kCoverNib, pane.layout.windowName, userPane))
        return status;
    // Binding needs the controls that the nib has just put into the window. The callback holds the
    // pane by reference, so the pane must outlive the binding.
    pane.controls.bind(
        userPane.window(), pane.layout.keys,
        [&pane](const Window&, PDEControlData& record, Event&) { pane.layout.onChangedItem(pane, record); });
    return kNoError;
}

Status OpenCoverPane(CoverPane& pane)
{
    pane.windowHandlers = shared::InstallWindowHandlers(
        pane.printSession, [&pane](const Event& event) { return pane.layout.onWindowExpand(pane, event); },
        [&pane](const Event&) { return pane.layout.onWindowActivated(pane); });
    // Without PPD choices the pane opens with the values it already has. The flag below is set
    // only after this load.
    if (const std::optional<Dictionary> choices = GetPPDDict(pane.printSession))
        LoadCoverPane(pane, *choices, DataKind::Ticket);
    pane.dialog.opened = true;
    return kNoError;
}

Status CloseCoverPane(CoverPane& pane)
{
    pane.dialog.opened = false;
    // Both handlers hold a reference to the pane, so they are let go here and do not stay for the
    // life of the record.
    pane.windowHandlers = {};
    return kNoError;
}

Status UpdateCoverPane(CoverPane& pane, bool)
{
    const PrintSession session = pane.printSession;
    // The order matters: constraints may change which popups are visible or enabled, and the
    // labels copy that state afterwards. Reading the controls comes after both, so that the detail
    // view is updated from what the constraints left.
    ApplyPaneConstraints({pane.controls.workingCopy(), pane.layout.keys, pane.userPane.window(), session},
                         pane.layout.builtInRules, pane.dialog.constraints);
    MatchLabels(pane);
    if (PDECoreIsOpenPDEArgument(session)) {
        pane.controls.readControls();
        CoverDetailViewUpdateArgument(CoverPluginGetContextArgument(session)->detailView, session);
    }
    pane.controls.followTicket();
    return kNoError;
}

Status ResetCoverPane(CoverPane& pane)
{
    pane.controls.reset();
    return kNoError;
}

Status SaveCoverPane(CoverPane& pane, const Dictionary& dictionary, DataKind kind)
{
    // While the pane is closed its controls are not read, and the values already in the set are
    // saved. For a kind other than the ticket nothing is written, yet the call succeeds.
    if (pane.dialog.opened)
        pane.controls.readControls();
    if (kind == DataKind::Ticket)
        pane.controls.save(dictionary);
    return kNoError;
}

Status LoadCoverPane(CoverPane& pane, const Dictionary& dictionary, DataKind kind)
{
    if (kind == DataKind::Ticket)
        pane.controls.load(dictionary, ControlSet::IfAbsent::Reset);
    // This does not depend on the kind: an embedded pane publishes its set even when nothing was
    // loaded. Before embedding there are no controls to publish to.
    if (PDECoreIsEmbededArgument(pane.printSession))
        pane.controls.publish();
    return kNoError;
}

Status GetCoverPaneTitle(CoverPane& pane, std::optional<String>& title)
{
    title = Localized(pane.layout.titleKey, StringTable::Localizable);
    return kNoError;
}

Status GetCoverPaneSummary(CoverPane& pane, const Array& titles, const Array& values)
{
    shared::AppendSummary({titles, values}, pane.controls, pane.layout.summary, pane.printSession);
    return kNoError;
}

void OnCoverItemChanged(CoverPane& pane, const PDEControlData& changed)
{
    const std::int32_t id = changed.control.id().id;
    // The ticket gets the new value before the update starts, because the update ends by following
    // the ticket. The record is looked up again by id since the one passed in is const.
    pane.controls.writeToTicket(id);
    PDEControlDataUpdateSetting(pane.controls[id]);
    PDECoreUpdateArgument(true, pane.printSession);
}

Status OnCoverWindowExpand(CoverPane& pane, const Event& event)
{
    return shared::HandleWindowExpand(event, pane.dialog.frontWindow, {}, pane.printSession);
}

Status OnCoverWindowActivated(CoverPane& pane)
{
    return shared::HandleWindowActivated({}, pane.printSession);
}

} // namespace cover
