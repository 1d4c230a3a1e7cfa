#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct JobOption {
    std::string name;
    std::string value;
};

/// The command line of print-dialog and play-scenario.
struct Options {
    std::optional<std::string> queue;
    std::optional<std::string> deviceUri;
    std::optional<std::filesystem::path> root;
    std::optional<std::filesystem::path> ticket;
    std::optional<std::filesystem::path> saveTicket;
    std::vector<JobOption> jobOptions;
    std::vector<std::filesystem::path> files;
};

/// Throws Error for a command line that it does not understand.
Options parseOptions(int argc, char** argv);

} // namespace host
