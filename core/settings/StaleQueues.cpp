#include "core/settings/StaleQueues.h"

#include "core/plugin/Accessors.h"
#include "core/plugin/PrivateTicketItem.h"
#include "core/settings/Preferences.h"
#include "platform/foundation/Files.h"

namespace core {

namespace {

constexpr StringView kQueuePpdFolder = u"/etc/cups/ppd";

/// A preference file's name is at least this much longer than its prefix.
constexpr std::size_t kShortestSuffix = 6;
constexpr std::size_t kMaxQueueNameBytes = 255;

OptionalText WithoutExtension(StringView name)
{
    const std::size_t dot = name.rfind(u'.');
    return dot == StringView::npos ? std::nullopt : OptionalText(name.substr(0, dot));
}

std::optional<PrintQueueList> CreatePrintQueueList()
{
    const std::optional<std::vector<String>> files = platform::listFolder(kQueuePpdFolder);
    if (!files)
        return std::nullopt;
    PrintQueueList queues;
    for (const String& file : *files) {
        if (const OptionalText queue = WithoutExtension(file); queue && !queue->empty())
            queues.emplace(*queue);
    }
    return queues;
}

OptionalText QueueOfPreferenceFile(StringView name, StringView prefix)
{
    if (name.size() < prefix.size() + kShortestSuffix || !name.starts_with(prefix)
        || name[prefix.size()] != u'.')
        return std::nullopt;
    return WithoutExtension(name.substr(prefix.size() + 1));
}

void CleanTicketQueues(const Dictionary& entries, const PrintQueueList& queues)
{
    std::vector<String> stale;
    for (const auto& [queue, settings] : entries) {
        if (!queues.contains(queue) && platform::encode(queue, platform::Encoding::Utf8, kMaxQueueNameBytes))
            stale.push_back(queue);
    }
    for (const String& queue : stale)
        entries.remove(queue);
}

} // namespace

void CleanJobticketAndPlistArgument(StringView modelKey, PrintSession session)
{
    std::optional<PrintQueueList> queues = CreatePrintQueueList();
    if (!queues)
        return;
    // A queue need not have its PPD in that folder, and the one being printed to surely exists.
    if (const OptionalText own = PDECoreGetPrintQueueNameArgument(session))
        queues->emplace(*own);

    CleanPreferenceFolder(platform::format(u"%s.%s", {kPreferenceFilePrefix, modelKey}), *queues);
    if (const std::optional<Dictionary> entries = FindQueuesInTicket(modelKey, session))
        CleanTicketQueues(*entries, *queues);
    DeletePrintQueueList(queues);
}

void CleanPreferenceFolder(StringView prefix, const PrintQueueList& queues)
{
    const Result<String> folder = platform::findPreferencesFolder();
    if (!folder)
        return;
    for (const String& file : platform::listFolder(*folder).value_or(std::vector<String>())) {
        if (const OptionalText queue = QueueOfPreferenceFile(file, prefix); queue && !queues.contains(*queue))
            platform::removeFile(platform::format(u"%s/%s", {*folder, file}));
    }
}

void DeletePrintQueueList(std::optional<PrintQueueList>& queues)
{
    queues.reset();
}

} // namespace core
