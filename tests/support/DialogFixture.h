#pragma once

#include "core/plugin/Context.h"
#include "platform/printing/DialogExtension.h"
#include "tests/support/ScratchPrinter.h"

namespace test {

/// A plug-in that is linked into the test, and the bundle folder that holds its resources.
struct PlugIn {
    std::filesystem::path bundle;
    std::function<platform::IUnknown*(const platform::Allocator*, const platform::Uuid*)> factory;
};

/// A bare Print dialog, offscreen, that works one plug-in through the printing system's interface. Its
/// buttons send their commands and end nothing. Several may live at once on one ScratchPrinter.
class DialogFixture {
public:
    using Status = platform::Status;
    using SummaryLine = std::pair<std::string, std::string>;

    /// Goes as far as Prologue, so that the test can still prepare the ticket.
    DialogFixture(std::unique_ptr<platform::PrintJob>, PlugIn);
    /// Closes and terminates as far as the test has not.
    ~DialogFixture();
    DialogFixture(const DialogFixture&) = delete;
    DialogFixture& operator=(const DialogFixture&) = delete;

    /// Initializes and opens; throws when either fails.
    void start();

    Status prologueStatus() const { return m_prologueStatus; }
    Status initialize();
    /// Shows the pane and the window.
    Status open();
    Status close();
    Status sync(std::uint8_t reinitialize);
    Status save() { return sync(0); }
    Status restore() { return sync(1); }
    /// Titles and values, in UTF-8.
    platform::Result<std::vector<SummaryLine>> summary();
    Status terminate();

    platform::PrintJob& job() const { return *m_job; }
    platform::PrintSession session() const { return m_job->session(); }
    /// The ticket's PPD dictionary.
    platform::Dictionary ticket() const { return m_job->ppdDictionary(); }
    const platform::PaneDescription& description() const { return m_description; }
    /// From Prologue to Terminate.
    core::PDECoreContext& context() const { return *static_cast<core::PDECoreContext*>(m_context); }

    const platform::Window& window() const { return m_window; }
    /// The pane that Initialize is given.
    platform::Control pane() const;
    /// One of the plug-in's own controls in the dialog's window.
    platform::Control control(std::int32_t id) const;

private:
    std::unique_ptr<platform::PrintJob> m_job;
    PlugIn m_plugIn;
    platform::Window m_window;
    platform::IUnknown* m_instance = nullptr;
    platform::DialogExtension* m_interface = nullptr;
    platform::ExtensionContext m_context = nullptr;
    platform::PaneDescription m_description;
    Status m_prologueStatus = platform::kNoError;
};

} // namespace test
