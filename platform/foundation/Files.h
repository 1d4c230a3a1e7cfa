#pragma once

#include "platform/foundation/Status.h"
#include "platform/foundation/String.h"

#include <filesystem>

// The extensions name files by fixed absolute paths. The host says which real folders stand behind those
// paths, and every operation below that takes a StringView path goes through that mapping.

namespace platform {

inline constexpr StringView kUserPreferencesFolder = u"/home/Library/Preferences";

/// Makes `folder` stand for "/" and forgets all other mappings. At first "/" stands for itself.
void setRootFolder(const std::filesystem::path& folder);
/// Makes `folder` stand for `path` and all below it. The longest mapping wins.
void mapFolder(StringView path, const std::filesystem::path& folder);
std::filesystem::path realPath(StringView path);

/// kUserPreferencesFolder when that folder exists. It is never created here.
Result<String> findPreferencesFolder();

bool fileExists(StringView path);
/// None for anything but a readable regular file.
std::optional<std::string> readFile(StringView path);
/// Replaces the file whole, through a temporary file and a rename: a failure leaves the old content.
bool replaceFile(StringView path, std::string_view bytes);
/// Writes a file for the user alone (mode 0600) in a shared folder, never through a symbolic link.
bool writePrivateFile(StringView path, std::string_view bytes);
bool removeFile(StringView path);
/// Whether the file opens for reading and writing. A missing one is created (rw-rw-r--) and removed again.
bool canWriteFile(StringView path);
/// The names in a folder, without "." and ".."; none when it cannot be listed.
std::optional<std::vector<String>> listFolder(StringView path);

// The same two on real paths, for the host and the layer itself.
std::optional<std::string> readRealFile(const std::filesystem::path&);
bool replaceRealFile(const std::filesystem::path&, std::string_view bytes);

} // namespace platform
