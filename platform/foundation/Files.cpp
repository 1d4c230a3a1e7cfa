/*
 * Turns the paths that callers name into real ones and does the file work on them. The functions
 * that take a StringView path for an operation resolve it through realPath, which normalizes the
 * text and looks for the longest mapped folder; readFile and replaceFile then hand over to the
 * versions for real paths. The mappings are one table for the whole process, without a lock, so
 * set them before several threads use paths. Call setRootFolder before mapFolder, since it drops
 * what was mapped earlier.
 */
#include "platform/foundation/Files.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <unistd.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kPrivateMode = 0600;
constexpr mode_t kSharedMode = 0664;

/// Real folders by the path that they stand for, which has no "/" at its end: the root's is empty.
using Mappings = std::map<std::string, fs::path, std::less<>>;

Mappings& mappings()
{
    // The entry for the empty path is never removed, only replaced: the search in realPath relies
    // on it to end.
    static Mappings folders{{"", "/"}};
    return folders;
}

/// Resolves ".." first, so that no path leads out of the folder that stands for it.
std::string normalized(StringView path)
{
    // The added "/" makes the path absolute, so a ".." at the top goes nowhere: "/a/../../b"
    // becomes "/b". This works on the text alone and follows no links.
    std::string normal = fs::path("/" + toUtf8(path)).lexically_normal();
    while (normal.ends_with('/'))
        normal.pop_back();
    return normal;
}

/// The flush is needed: QSaveFile::commit does not notice when its own fails.
bool writeAll(QFileDevice& file, std::string_view bytes)
{
    return file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush();
}

} // namespace

void setRootFolder(const fs::path& folder)
{
    mappings() = {{"", folder}};
}

void mapFolder(StringView path, const fs::path& folder)
{
    mappings()[normalized(path)] = folder;
}

fs::path realPath(StringView path)
{
    // The system would stop at a NUL and reach another file.
    if (path.empty() || path.find(u'\0') != StringView::npos)
        return {};

    const std::string whole = normalized(path);
    std::string_view mapped = whole;
    // Cuts whole components off the end, so "/a/bc" tries "/a/bc", "/a" and "", but never a
    // mapping for "/a/b".
    while (!mappings().contains(mapped))
        mapped = mapped.substr(0, mapped.rfind('/'));
    const fs::path& folder = mappings().find(mapped)->second;
    // The slash is skipped because appending an absolute path would replace the folder. An exact
    // match has no rest to take, and substr would throw.
    return mapped == whole ? folder : folder / whole.substr(mapped.size() + 1);
}

Result<String> findPreferencesFolder()
{
    std::error_code error;
    if (!fs::is_directory(realPath(kUserPreferencesFolder), error))
        return Failure{kFileNotFound};
    return String(kUserPreferencesFolder);
}

bool fileExists(StringView path)
{
    std::error_code error;
    return fs::exists(realPath(path), error);
}

std::optional<std::string> readFile(StringView path)
{
    return readRealFile(realPath(path));
}

bool replaceFile(StringView path, std::string_view bytes)
{
    return replaceRealFile(realPath(path), bytes);
}

bool writePrivateFile(StringView path, std::string_view bytes)
{
    // Only a file made afresh is known to be neither a link nor somebody else's.
    const fs::path real = realPath(path);
    unlink(real.c_str());
    // If the unlink failed or the name was taken again, O_EXCL makes this fail, for a symbolic
    // link too.
    const int descriptor = open(real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kPrivateMode);
    QFile file;
    return descriptor >= 0 && file.open(descriptor, QFile::WriteOnly, QFile::AutoCloseHandle)
           && writeAll(file, bytes);
}

bool removeFile(StringView path)
{
    return unlink(realPath(path).c_str()) == 0;
}

bool canWriteFile(StringView path)
{
    const fs::path real = realPath(path);
    int descriptor = open(real.c_str(), O_RDWR | O_CLOEXEC);
    const bool missing = descriptor < 0 && errno == ENOENT;
    // O_EXCL ensures that the unlink below removes only a file that this call made, not one that
    // appeared in between.
    if (missing)
        descriptor = open(real.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kSharedMode);
    if (descriptor < 0)
        return false;

    close(descriptor);
    if (missing)
        unlink(real.c_str());
    return true;
}

std::optional<std::vector<String>> listFolder(StringView path)
{
    std::vector<String> names;
    std::error_code error;
    // A failed open or step also ends the loop, so the error is tested afterwards and a partial
    // list is dropped.
    for (fs::directory_iterator entry(realPath(path), error); entry != end(entry); entry.increment(error))
        names.push_back(fromUtf8(entry->path().filename().native()));
    if (error)
        return std::nullopt;
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> readRealFile(const fs::path& path)
{
    std::error_code error;
    QFile file(path);
    // The type is checked before opening, as opening a pipe could block.
    if (!fs::is_regular_file(path, error) || !file.open(QFile::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

bool replaceRealFile(const fs::path& path, std::string_view bytes)
{
    QSaveFile file(QFile::decodeName(path.c_str()));
    return !path.empty() && file.open(QFile::WriteOnly) && writeAll(file, bytes) && file.commit();
}

} // namespace platform
