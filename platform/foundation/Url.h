#pragma once

#include "platform/foundation/String.h"

namespace platform {

/// A file URL or a device URI. The parts are handed out as written, percent escapes included.
class Url {
public:
    explicit Url(String text);
    static Url fromPath(StringView path);

    const String& text() const { return m_text; }
    /// The decoded path of a file URL, in the extensions' view of the file system (see Files.h).
    std::optional<String> filePath() const;
    /// What stands between "//" and the path: user information, host and port.
    std::optional<String> networkLocation() const;
    /// An IPv6 address comes without its brackets.
    std::optional<String> host() const;

    bool operator==(const Url&) const = default;

private:
    String m_text;
};

String decodePercentEscapes(StringView);

} // namespace platform
