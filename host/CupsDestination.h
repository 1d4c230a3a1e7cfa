#pragma once

#include "host/Destination.h"
#include "host/TemporaryFolder.h"
#include "platform/printing/Queue.h"

namespace host {

/// A queue of the CUPS scheduler, with the installed driver folder and preferences in the XDG folders.
///
/// The scheduler's own PPD folder may be unreadable or on another machine, so the extensions get a private
/// one: this queue's PPD, and an empty file for each other queue, whose settings they then leave alone.
class CupsDestination final : public Destination {
public:
    CupsDestination(const std::string& queue, std::vector<std::filesystem::path> documents,
                    const Installation&);

    platform::Printer printer() const override { return describePrinter(m_queue.name, m_queue.deviceUri); }
    void refreshQueues() const override;
    /// Without documents it lists the settings instead.
    void print(const platform::PrintJob&) const override;

private:
    std::filesystem::path ppdFile(const platform::Queue&) const;
    bool mirrorQueues(std::string& reason) const;

    platform::Queue m_queue;
    std::vector<std::filesystem::path> m_documents;
    TemporaryFolder m_ppdFolder;
};

} // namespace host
