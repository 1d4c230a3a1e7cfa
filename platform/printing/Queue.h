#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The queues of the CUPS scheduler that the environment names. Every call blocks until that has answered,
// and one that fails leaves a line for the user in `reason`.

namespace platform {

struct Queue {
    std::string name; ///< as the scheduler spells it
    std::string deviceUri;
};

/// Printers and classes alike.
std::optional<std::vector<Queue>> listQueues(std::string& reason);
/// Queue names are compared without regard to case.
std::optional<Queue> findQueue(const std::string& name, std::string& reason);

bool downloadPpd(const Queue&, const std::filesystem::path& file, std::string& reason);

/// Prints one or more documents as one job, or nothing at all. An option whose name IPP gives a type is
/// encoded as `lp` would; any other is sent letter for letter.
bool submitJob(const Queue&, std::span<const std::filesystem::path> documents,
               const std::map<std::string, std::string>& options, std::string& reason);

} // namespace platform
