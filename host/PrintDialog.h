#pragma once

#include "host/Extension.h"
#include "host/Installation.h"
#include "platform/printing/PrintJob.h"
#include "platform/toolbox/Window.h"

#include <list>

namespace host {

inline constexpr platform::ControlID kPrintButton{platform::kPrintDialogSignature, 1};
inline constexpr platform::ControlID kCancelButton{platform::kPrintDialogSignature, 2};
inline constexpr platform::ControlID kPrinterName{platform::kPrintDialogSignature, 3};
inline constexpr platform::ControlID kPaneChooser{platform::kPrintDialogSignature, 4};
inline constexpr platform::ControlID kPaneArea{platform::kPrintDialogSignature, 5};
inline constexpr platform::ControlID kSummaryList{platform::kPrintDialogSignature, 6};
inline constexpr platform::ControlID kNotice{platform::kPrintDialogSignature, 7};

/// The Print dialog of one job. It is not modal and runs no event loop, so several can be open at once.
class PrintDialog {
public:
    enum class Outcome { Pending, Printed, Cancelled, Failed };

    /// Builds the hidden window and initializes the installation's extensions in it. The toolbox must have
    /// been started. Throws Error when the installation lacks the window's definition.
    PrintDialog(std::unique_ptr<platform::PrintJob>, const Installation&);
    ~PrintDialog();
    PrintDialog(const PrintDialog&) = delete;
    PrintDialog& operator=(const PrintDialog&) = delete;

    /// Opens the first pane and shows the window.
    void show();
    /// Picks the pane of the bundle of that name, or "Summary", with the mouse. False when there is none,
    /// or a modal window is in the way.
    bool choosePane(std::string_view name) const;
    /// Has the task run each time before extensions save.
    void setBeforeSaving(std::function<void()> task) { m_beforeSaving = std::move(task); }

    Outcome outcome() const { return m_outcome; }
    /// Why the outcome is Failed.
    const std::string& failure() const { return m_failure; }
    platform::PrintJob& job() const { return *m_job; }
    platform::Window window() const { return m_window; }

    /// Every bundle that was found, whether it takes part or not.
    const std::list<Extension>& extensions() const { return m_extensions; }
    bool hasPanes() const { return !m_panes.empty(); }

private:
    void fillChooser();
    void showChosenPane();
    void showNotice(platform::StringView key);
    platform::String text(platform::StringView key) const;
    platform::Status handleCommand(platform::FourCC);
    bool saveAll();
    void finish(Outcome);

    std::unique_ptr<platform::PrintJob> m_job;
    std::shared_ptr<platform::Bundle> m_resources;
    platform::Window m_window;
    platform::InstalledHandler m_commandHandler;
    platform::InstalledHandler m_chooserHandler;
    std::function<void()> m_beforeSaving = [] {};

    std::list<Extension> m_extensions;
    std::vector<Extension*> m_panes; ///< those that take part, in the chooser's order
    Extension* m_openPane = nullptr;

    Outcome m_outcome = Outcome::Pending;
    std::string m_failure;
};

} // namespace host
