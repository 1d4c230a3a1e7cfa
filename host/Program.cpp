/*
 * Ties a run together: it opens the destination, builds the job from tickets and options, and puts
 * the dialog over it. conclude() is called after the dialog has settled and turns the outcome into
 * printing, an exit status or an Error. Errors travel as exceptions up to runReportingErrors(),
 * which prints them as one line.
 */
#include "host/Program.h"

#include "host/Error.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"

#include <cerrno>
#include <iostream>

namespace host {

using namespace platform;

namespace {

void report(const std::string& line)
{
    std::cerr << program_invocation_short_name << ": " << line << '\n';
}

void applyTicketFile(PrintJob& job, const std::filesystem::path& file)
{
    const std::optional<std::string> xml = readRealFile(file);
    if (!xml)
        throw Error("cannot read the ticket " + file.string());
    if (!job.applyTickets(parsePropertyList(*xml)))
        throw Error(file.string() + " is not a saved ticket");
}

void saveTicketFile(const PrintJob& job, const std::filesystem::path& file)
{
    // A ticket that cannot be serialized and a file that cannot be written give the same message.
    const std::optional<std::string> xml = serializePropertyList(job.savedTickets());
    if (!xml || !replaceRealFile(file, *xml))
        throw Error("cannot write the ticket " + file.string());
}

/// An extension that does not serve the printer is news only when no other does.
void reportAbsentExtensions(const PrintDialog& dialog)
{
    std::string reasons;
    for (const Extension& extension : dialog.extensions()) {
        if (extension.isFaulty() || !dialog.hasPanes())
            reasons +=
                (reasons.empty() ? "" : "; ") + extension.name() + ": " + extension.reasonForStayingOut();
    }
    // Without panes each bundle adds its reason, so an empty text means that no bundle was found.
    if (!dialog.hasPanes())
        report("no extension takes part (" + (reasons.empty() ? "none is installed" : reasons) + ")");
    else if (!reasons.empty())
        report("not every extension takes part (" + reasons + ")");
}

} // namespace

Program::Program(Options options, Display display)
    : m_options(std::move(options))
{
    const Installation installation = Installation::ofThisProgram();
    // The destination comes first, because making it sets the folder mapping under which the job's
    // PPD is found. The job comes before the toolbox, so a wrong option is reported even without a
    // display.
    m_destination = openDestination(m_options, installation);
    std::unique_ptr<PrintJob> job = createJob(*m_destination, m_options);
    if (!startToolbox(display))
        throw Error("there is no display to show the dialog on");

    m_dialog.emplace(std::move(job), installation);
    // The task keeps a pointer to this Program, which must therefore stay at its address while the
    // dialog lives.
    m_dialog->setBeforeSaving([this] { m_destination->refreshQueues(); });
    reportAbsentExtensions(*m_dialog);
}

int Program::conclude()
{
    if (m_dialog->outcome() == PrintDialog::Outcome::Failed)
        throw Error(m_dialog->failure());
    // A dialog that is still pending counts as cancelled: nothing is saved or printed.
    if (m_dialog->outcome() != PrintDialog::Outcome::Printed)
        return kExitCancelled;
    // The ticket is written before printing, so a failure to write it also stops the job.
    if (m_options.saveTicket)
        saveTicketFile(m_dialog->job(), *m_options.saveTicket);
    m_destination->print(m_dialog->job());
    return kExitPrinted;
}

std::unique_ptr<PrintJob> createJob(const Destination& destination, const Options& options)
{
    Printer printer = destination.printer();
    // Only the URI is replaced. The queue's name and PPD stay those of the destination.
    if (options.deviceUri)
        printer.deviceUri = Url(fromUtf8(*options.deviceUri));

    std::string reason;
    std::unique_ptr<PrintJob> job = PrintJob::create(printer, reason);
    if (!job)
        throw Error("cannot read the PPD of " + toUtf8(printer.id) + ": " + reason);

    // The order is the destination's own ticket, then --ticket, then the -o options, so what the
    // user asks for most directly is applied last.
    for (const auto& file : {destination.startTicket(), options.ticket}) {
        if (file)
            applyTicketFile(*job, *file);
    }
    for (const auto& [name, value] : options.jobOptions) {
        if (!job->applyOption(fromUtf8(name), fromUtf8(value)))
            throw Error(std::string("the option ").append(name).append(" cannot be \"").append(value) + '"');
    }
    return job;
}

int runReportingErrors(const std::function<int()>& body)
{
    // This catches more than Error: the filesystem library's exceptions, such as from a failed
    // read_symlink, are reported the same way.
    try {
        return body();
    } catch (const std::exception& error) {
        report(error.what());
        return kExitError;
    }
}

} // namespace host
