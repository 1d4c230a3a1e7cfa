#pragma once

#include <filesystem>

namespace host {

/// Where the host's own files are.
struct Installation {
    /// The folders below an installation prefix, or below the build tree, which is laid out like one.
    static Installation at(const std::filesystem::path& prefix);
    static Installation ofThisProgram();

    std::filesystem::path extensions; ///< holds the NAME.plugin bundles
    std::filesystem::path resources;  ///< the bundle with the Print dialog's window
    std::filesystem::path driver;
    std::filesystem::path sampleRoot; ///< only a build tree has it
};

} // namespace host
