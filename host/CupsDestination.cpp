/*
 * Connects the print dialog to a CUPS queue. The constructor checks the documents, fetches the
 * queue's PPD, gives each listed queue a file in one folder, and maps the folders that the
 * plug-ins expect onto real ones. After that, refreshQueues adds files for new queues, and print
 * submits the documents or, without any, lists the settings.
 */
#include "host/CupsDestination.h"

#include "host/Error.h"
#include "platform/foundation/Files.h"

#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace host {

using namespace platform;

namespace {

constexpr StringView kDriverFolder = u"/Library/Printers/TREVALOSPREN/761";
constexpr StringView kMachinePreferencesFolder = u"/Library/Preferences";
constexpr const char* kConfigurationName = "print-dialog";

/// The XDG rules count a relative path as not set.
std::optional<std::filesystem::path> absolutePath(const char* value)
{
    // An empty value fails the test as well, since its first character is the terminator.
    return value && value[0] == '/' ? std::optional(value) : std::nullopt;
}

std::filesystem::path userConfigurationFolder()
{
    // The first source that gives a folder wins: the XDG variable, then HOME, then the user
    // database. A HOME of /home/user gives /home/user/.config.
    if (const auto folder = absolutePath(std::getenv("XDG_CONFIG_HOME")))
        return *folder;
    if (const auto home = absolutePath(std::getenv("HOME")))
        return *home / ".config";
    if (const passwd* user = getpwuid(getuid()))
        return std::filesystem::path(user->pw_dir) / ".config";
    throw Error("there is no home folder for the preferences");
}

std::filesystem::path machineConfigurationFolder()
{
    // Only the first folder of the list is used: "/etc/a:/etc/b" gives /etc/a. Without a colon,
    // find returns npos and substr keeps the whole text. If the list begins with a relative path,
    // all of it gives way to the default.
    const std::string folders = absolutePath(std::getenv("XDG_CONFIG_DIRS")).value_or("/etc/xdg");
    return folders.substr(0, folders.find(':'));
}

Queue requireQueue(const std::string& name)
{
    std::string reason;
    if (std::optional<Queue> queue = findQueue(name, reason))
        return *queue;
    throw Error(reason);
}

} // namespace

CupsDestination::CupsDestination(const std::string& queue, std::vector<std::filesystem::path> documents,
                                 const Installation& installation)
    : m_queue(requireQueue(queue))
    , m_documents(std::move(documents))
{
    for (const std::filesystem::path& document : m_documents) {
        // Both tests are needed, since a folder can be readable too. They run before the PPD is
        // fetched, so a bad document fails early.
        if (access(document.c_str(), R_OK) != 0 || !std::filesystem::is_regular_file(document))
            throw Error("cannot read the document " + document.string());
    }
    // The chosen queue needs its real PPD, while the others only need a file to exist. Failure of
    // either step ends construction, whereas refreshQueues carries on.
    if (std::string reason; !downloadPpd(m_queue, ppdFile(m_queue), reason) || !mirrorQueues(reason))
        throw Error(reason);

    const std::filesystem::path preferences = userConfigurationFolder() / kConfigurationName;
    // Only the user's folder is created; the machine's is mapped as it stands.
    createFolder(preferences);
    setRootFolder("/");
    mapFolder(kQueuePpdFolder, m_ppdFolder.path());
    mapFolder(kDriverFolder, installation.driver);
    mapFolder(kUserPreferencesFolder, preferences);
    mapFolder(kMachinePreferencesFolder, machineConfigurationFolder() / kConfigurationName);
}

void CupsDestination::refreshQueues() const
{
    // When the scheduler has gone, the queues that it last listed stand.
    std::string reason;
    mirrorQueues(reason);
}

void CupsDestination::print(const PrintJob& job) const
{
    // Without documents there is nothing to submit, so the job's settings are listed instead.
    if (m_documents.empty())
        listSettings(job);
    else if (std::string reason; !submitJob(m_queue, m_documents, job.jobOptions(), reason))
        throw Error(reason);
}

std::filesystem::path CupsDestination::ppdFile(const Queue& queue) const
{
    // Taking only the last path component keeps the file directly in the PPD folder: a queue named
    // "a/b" gives b.ppd.
    return m_ppdFolder.path() / std::filesystem::path(queue.name + ".ppd").filename();
}

bool CupsDestination::mirrorQueues(std::string& reason) const
{
    const std::optional<std::vector<Queue>> queues = listQueues(reason);
    if (!queues)
        return false;
    for (const Queue& queue : *queues) {
        // Opening for append creates a missing file but leaves an existing one untouched.
        // Truncating would wipe the PPD that the constructor has downloaded.
        if (!std::ofstream(ppdFile(queue), std::ios::app)) {
            reason = "cannot write " + ppdFile(queue).string();
            return false;
        }
    }
    return true;
}

} // namespace host
