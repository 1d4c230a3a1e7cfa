/*
 * Shows the dialog on the screen, runs the event loop until its outcome is settled, and exits with
 * conclude()'s status.
 */
#include "host/Program.h"

int main(int argc, char** argv)
{
    return host::runReportingErrors([&] {
        host::Program program(host::parseOptions(argc, argv), platform::Display::Screen);
        host::PrintDialog& dialog = program.dialog();
        dialog.show();
        platform::runEventLoop([&] { return dialog.outcome() != host::PrintDialog::Outcome::Pending; });
        return program.conclude();
    });
}
