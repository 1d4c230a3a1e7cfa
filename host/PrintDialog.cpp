/*
 * Runs the dialog's window: the chooser switches between the extensions' panes and a summary, and
 * the Print and Cancel commands settle the outcome. At most one pane is open, the one in
 * m_openPane, and leaving it saves its settings. The constructor loads the extensions and then
 * fills the chooser, whose item order matches m_panes. The outcome leaves Pending once and then
 * stays, which is what callers wait for.
 */
#include "host/PrintDialog.h"

#include "host/Error.h"
#include "host/Summary.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Nib.h"
#include "platform/toolbox/Robot.h"

#include <algorithm>
#include <utility>

namespace host {

using namespace platform;

namespace {

constexpr std::string_view kSummaryName = "Summary";

/// An extension may compute its settings from those that another saves, and nothing says which of them
/// should go first. In a second round each sees what all the others have saved.
constexpr int kSavingRounds = 2;

// A missing bundle and an unreadable nib end in the same Error, so the caller may pass null.
Window createWindow(const Bundle* resources, const Installation& installation)
{
    if (resources) {
        if (const Result<Window> window = createWindowFromNib(*resources, u"Host", u"PrintDialog"))
            return *window;
    }
    throw Error("cannot read the Print dialog's window from " + installation.resources.string());
}

} // namespace

PrintDialog::PrintDialog(std::unique_ptr<PrintJob> job, const Installation& installation)
    : m_job(std::move(job))
    , m_resources(Bundle::open(installation.resources))
    , m_window(createWindow(m_resources.get(), installation))
{
    m_window.findControl(kPrinterName).setData(tag::kText, m_job->printer().id);

    // Before the extensions install theirs, which therefore see each command first.
    m_commandHandler = m_window.installHandler({event::kCommand}, [this](HandlerCall&, Event& command) {
        return handleCommand(command.get(parameter::kCommand).value_or(0));
    });

    // The extensions live in a list because its elements never move: m_panes points to them, and
    // each hands its own address to its plug-in.
    for (const std::filesystem::path& folder : findExtensionBundles(installation.extensions)) {
        Extension& extension =
            m_extensions.emplace_back(folder, m_window.findControl(kPaneArea), m_job->session());
        if (extension.takesPart())
            m_panes.push_back(&extension);
    }
    fillChooser();
}

PrintDialog::~PrintDialog()
{
    // The panes lie inside the window, so the extensions are closed and taken down, the last one
    // first, before the window is disposed of.
    if (m_openPane)
        m_openPane->close();
    while (!m_extensions.empty())
        m_extensions.pop_back();
    m_window.dispose();
}

void PrintDialog::show()
{
    showChosenPane();
    m_window.centerOnScreenOf({});
    m_window.show();
    m_window.select();
}

bool PrintDialog::choosePane(std::string_view name) const
{
    const Control chooser = m_window.findControl(kPaneChooser);
    // The name "Summary" is fixed, whereas the menu shows its localized text, so the two are
    // matched here.
    if (name == kSummaryName)
        return robot::choose(chooser, text(u"Summary"));
    // Callers name a pane by its bundle, but the menu item carries its title.
    const auto pane = std::ranges::find(m_panes, name, &Extension::name);
    return pane != m_panes.end() && robot::choose(chooser, (*pane)->title());
}

void PrintDialog::fillChooser()
{
    const Control chooser = m_window.findControl(kPaneChooser);
    const Menu menu(chooser);
    for (const Extension* pane : m_panes)
        menu.appendItem(pane->title());
    menu.appendItem(text(u"Summary"));
    // The chooser's value is the number of a menu item, counted from 1. Two panes take 1 and 2,
    // and the summary 3.
    chooser.setRange(1, menu.itemCount());
    chooser.setValue(1);
    // Without panes the summary is the only item, and there is nothing to choose.
    chooser.setEnabled(hasPanes());
    m_chooserHandler = chooser.installHandler({event::kControlHit}, [this](HandlerCall&, Event&) {
        showChosenPane();
        return kNoError;
    });
}

void PrintDialog::showChosenPane()
{
    // The value 3 with two panes gives the index 2, which is past the end of m_panes and so means
    // the summary.
    const auto index = static_cast<std::size_t>(m_window.findControl(kPaneChooser).value() - 1);
    Extension* const chosen = index < m_panes.size() ? m_panes[index] : nullptr;
    if (m_openPane) {
        // Picking the open pane again neither saves nor reopens it.
        if (m_openPane == chosen)
            return;
        // The pane is saved before the next one opens or the summary is filled, so that these can
        // show its latest settings.
        m_beforeSaving();
        // A failure need not keep the user in the pane: Print saves again, and tells of it.
        m_openPane->save();
        std::exchange(m_openPane, nullptr)->close();
    }

    const Control summary = m_window.findControl(kSummaryList);
    // The summary and the notice share the space of the panes, so what does not apply is hidden
    // before a pane opens. When a pane refuses, m_openPane stays null and the notice takes its
    // place.
    summary.setVisible(!chosen && hasPanes());
    m_window.findControl(kNotice).setVisible(false);
    if (!hasPanes())
        showNotice(u"NoExtension");
    else if (!chosen)
        fillSummary(summary, m_panes);
    else if (chosen->open())
        m_openPane = chosen;
    else
        showNotice(u"PaneRefused");
}

void PrintDialog::showNotice(StringView key)
{
    const Control notice = m_window.findControl(kNotice);
    notice.setData(tag::kText, text(key));
    notice.setVisible(true);
}

String PrintDialog::text(StringView key) const
{
    // A key without a translation is shown as it is.
    return m_resources->localizedString(key, u"Localizable").value_or(String(key));
}

Status PrintDialog::handleCommand(FourCC command)
{
    // Once the outcome is settled, commands go unhandled, so a second Print cannot save again.
    if (m_outcome != Outcome::Pending)
        return kEventNotHandled;
    if (command == command::kOK)
        finish(saveAll() ? Outcome::Printed : Outcome::Failed);
    else if (command == command::kCancel || command == command::kQuit)
        finish(Outcome::Cancelled);
    else
        return kEventNotHandled;
    return kNoError;
}

bool PrintDialog::saveAll()
{
    m_beforeSaving();
    for (int round = 0; round < kSavingRounds; ++round) {
        // Each pane that takes part saves, even one that was never opened. The first failure ends
        // both rounds, and what was saved before it is kept.
        for (Extension* pane : m_panes) {
            if (const Status status = pane->save(); status != kNoError) {
                m_failure = pane->name() + " could not save its settings: status " + std::to_string(status);
                return false;
            }
        }
    }
    return true;
}

void PrintDialog::finish(Outcome outcome)
{
    // The outcome is set before the pane closes, so a command sent during the closing finds the
    // dialog settled.
    m_outcome = outcome;
    if (m_openPane)
        std::exchange(m_openPane, nullptr)->close();
    // The window is only hidden. The job and the failure text stay available until the dialog is
    // destroyed.
    m_window.hide();
}

} // namespace host
