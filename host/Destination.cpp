/*
 * Chooses the destination of a run from the options and holds the helpers that the kinds of
 * destination share. A printer's PPD is described by its path below kQueuePpdFolder, and whatever
 * cannot be created or written ends in an Error.
 */
#include "host/Destination.h"

#include "host/CupsDestination.h"
#include "host/Error.h"
#include "host/FolderDestination.h"

#include <iostream>

namespace host {

using namespace platform;

namespace {

constexpr const char* kSampleQueue = "Sample";

} // namespace

Printer Destination::describePrinter(const std::string& queue, const std::string& deviceUri)
{
    // The queue "Sample" gives the PPD path /etc/cups/ppd/Sample.ppd. An empty URI becomes no URI
    // at all.
    const String id = fromUtf8(queue);
    return {id, deviceUri.empty() ? std::nullopt : std::optional(Url(fromUtf8(deviceUri))),
            Url::fromPath(format(u"%@/%@.ppd", {kQueuePpdFolder, id}))};
}

void Destination::createFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    // A folder that exists already is no error, so the error code decides and not the returned
    // bool.
    std::filesystem::create_directories(folder, error);
    if (error)
        throw Error("cannot create " + folder.string() + ": " + error.message());
}

void Destination::listSettings(const PrintJob& job)
{
    for (const auto& [key, value] : job.ppdDictionary()) {
        if (const std::optional<String> text = value.string())
            std::cout << toUtf8(key) << '=' << toUtf8(*text) << '\n';
    }
    if (!std::cout.flush())
        throw Error("cannot write the settings to standard output");
}

std::unique_ptr<Destination> openDestination(const Options& options, const Installation& installation)
{
    // A root wins over a CUPS queue: with both options, the queue is looked for below the root.
    if (options.root)
        return std::make_unique<FolderDestination>(*options.root, options.queue.value_or(kSampleQueue));
    if (options.queue)
        return std::make_unique<CupsDestination>(*options.queue, options.files, installation);
    if (!std::filesystem::exists(installation.sampleRoot))
        throw Error("the sample printer is not installed; name a queue with -d");
    return std::make_unique<FolderDestination>(installation.sampleRoot, kSampleQueue);
}

} // namespace host
