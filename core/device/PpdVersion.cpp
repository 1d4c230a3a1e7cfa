/*
 * Finds the version in the PPD of the session's current printer. The file is read whole on each
 * call and cut into lines by TakeLine until one holds the pattern; the version is what stands
 * between the first two double quotes after it.
 */
#include "core/device/PpdVersion.h"

#include "platform/foundation/Files.h"

namespace core {

namespace {

using platform::Encoding;

constexpr std::string_view kFileVersion = "*FileVersion:";
constexpr std::size_t kMaxPathBytes = 1023;
constexpr std::size_t kMaxLineBytes = 1023;
constexpr std::size_t kMaxRestBytes = 255;

std::optional<std::string> ReadPpdFile(PrintSession session)
{
    const auto printer = session.currentPrinter();
    const auto file =
        printer ? PMPrinterCopyDescriptionURL(*printer, platform::kPpdDescriptionType) : std::nullopt;
    const auto path = file ? file->filePath() : std::nullopt;
    // The encoded path is thrown away; the call only tests that the path is ASCII within the
    // limit.
    if (!path || !platform::encode(*path, Encoding::Ascii, kMaxPathBytes))
        return std::nullopt;
    return platform::readFile(*path);
}

/// A longer line comes in several pieces.
std::string_view TakeLine(std::string_view& text)
{
    const std::string_view piece = text.substr(0, kMaxLineBytes);
    const std::size_t end = piece.find_first_of("\r\n");
    // Only one byte of a line end is dropped, so CR LF yields an extra empty line. At least one
    // byte is taken from a text that is not empty, which lets the caller's loop end.
    text.remove_prefix(end == std::string_view::npos ? piece.size() : end + 1);
    return piece.substr(0, end);
}

} // namespace

std::optional<std::string> GetppdLineArgument(std::string_view pattern, PrintSession session)
{
    const std::string file = ReadPpdFile(session).value_or("");
    for (std::string_view text = file; !text.empty();) {
        const std::string_view line = TakeLine(text);
        if (const std::size_t start = line.find(pattern); start != std::string_view::npos) {
            const std::string_view rest = line.substr(start + pattern.size());
            return rest.size() <= kMaxRestBytes ? std::optional<std::string>(rest) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<String> GetPpdVersionArgument(PrintSession session)
{
    const std::string rest = GetppdLineArgument(kFileVersion, session).value_or("");
    const std::size_t opening = rest.find('"');
    const std::size_t closing = opening == std::string::npos ? opening : rest.find('"', opening + 1);
    if (closing == std::string::npos)
        return std::nullopt;
    // When the rest is a space and then "1.2" in quotes, the quotes are at 1 and 5, so the 3 bytes
    // from 2 on are taken.
    return platform::decode(rest.substr(opening + 1, closing - opening - 1), Encoding::Utf8);
}

} // namespace core
