#pragma once

#include "host/Installation.h"
#include "host/Options.h"
#include "platform/printing/PrintJob.h"

namespace host {

/// The printer that a job is for, and the folders that the extensions see while it is chosen. Making one
/// sets the platform's folder mapping. Whatever fails throws Error.
class Destination {
public:
    virtual ~Destination() = default;

    virtual platform::Printer printer() const = 0;
    /// The tickets that a job starts from, when the destination has any.
    virtual std::optional<std::filesystem::path> startTicket() const { return std::nullopt; }
    /// Brings the folder of queue PPDs up to date: extensions that save drop the settings of other queues.
    virtual void refreshQueues() const {}
    virtual void print(const platform::PrintJob&) const = 0;

protected:
    static constexpr platform::StringView kQueuePpdFolder = u"/etc/cups/ppd";

    /// A printer whose PPD is in kQueuePpdFolder.
    static platform::Printer describePrinter(const std::string& queue, const std::string& deviceUri);
    static void createFolder(const std::filesystem::path&);
    /// Writes the PPD dictionary to standard output, as KEY=VALUE lines in the order of the keys.
    static void listSettings(const platform::PrintJob&);
};

/// The sample printer, a queue below another root or a CUPS queue, as the options say.
std::unique_ptr<Destination> openDestination(const Options&, const Installation&);

} // namespace host
