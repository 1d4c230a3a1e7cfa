#pragma once

#include "host/Destination.h"
#include "host/PrintDialog.h"
#include "platform/toolbox/Application.h"

namespace host {

inline constexpr int kExitPrinted = 0;
inline constexpr int kExitCancelled = 1;
inline constexpr int kExitError = 2;

/// What print-dialog and play-scenario share: the way from a command line to a dialog, and from the
/// dialog's outcome to the printer. Whatever fails throws Error.
class Program {
public:
    /// The dialog is ready to be shown afterwards.
    Program(Options, platform::Display);

    PrintDialog& dialog() { return *m_dialog; }
    /// Saves the ticket and prints when that is the dialog's outcome. Gives the exit status.
    int conclude();

private:
    Options m_options;
    std::unique_ptr<Destination> m_destination;
    std::optional<PrintDialog> m_dialog;
};

/// A job for the destination: the PPD's defaults, then the start ticket, `--ticket` and each `-o`.
std::unique_ptr<platform::PrintJob> createJob(const Destination&, const Options&);

/// The body's exit status, or kExitError after a line on standard error when it throws.
int runReportingErrors(const std::function<int()>& body);

} // namespace host
