/*
 * Serves a queue from a folder tree that stands in for the system's own. The constructor sets the
 * root before it looks up the PPD or creates the preferences folder, because both are named by
 * paths below that root.
 */
#include "host/FolderDestination.h"

#include "host/Error.h"
#include "platform/foundation/Files.h"

namespace host {

using namespace platform;

namespace {

/// A local printer, so that nothing is asked of the network.
constexpr const char* kDeviceUri = "usb://Sample/Printer";

} // namespace

FolderDestination::FolderDestination(const std::filesystem::path& root, const std::string& queue)
    : m_root(std::filesystem::absolute(root))
    , m_printer(describePrinter(queue, kDeviceUri))
{
    setRootFolder(m_root);
    // A slash would let the name reach into another folder, so "a/b" is refused even if such a
    // file exists.
    if (queue.find('/') != std::string::npos || !fileExists(m_printer.descriptionFile->filePath().value()))
        throw Error("no queue \"" + queue + "\" in " + realPath(kQueuePpdFolder).string());
    createFolder(realPath(kUserPreferencesFolder));
}

std::optional<std::filesystem::path> FolderDestination::startTicket() const
{
    // This path is joined to the root by hand, as std::filesystem knows nothing of the mapping.
    const std::filesystem::path file = m_root / "ticket.plist";
    return std::filesystem::exists(file) ? std::optional(file) : std::nullopt;
}

} // namespace host
