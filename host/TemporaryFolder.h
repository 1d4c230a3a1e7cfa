#pragma once

#include <filesystem>

namespace host {

/// A new folder for the user alone, removed again with all that is in it.
class TemporaryFolder {
public:
    /// Throws Error when there is no room for one.
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace host
