/*
 * Thin wrappers over the platform for the system version, the login name and formatted messages to
 * standard error.
 */
#include "core/util/System.h"

#include "platform/foundation/System.h"

#include <cstdio>

namespace core {

std::int32_t GetSystemVersion()
{
    return platform::systemVersion();
}

std::optional<String> CreateLoginName()
{
    const std::optional<std::string> name = platform::loginName();
    // A name that does not decode as UTF-8 gives none, just as a missing one does.
    return name ? platform::decode(*name, platform::Encoding::Utf8) : std::nullopt;
}

void Logging(std::string_view pattern, std::initializer_list<platform::FormatArgument> arguments)
{
    const String text = platform::format(platform::fromUtf8(pattern), arguments);
    // The lossy encoding lets a message with characters outside the system's encoding still be
    // written.
    const std::string bytes = platform::encodeLossy(text, platform::kSystemEncoding);
    std::fwrite(bytes.data(), 1, bytes.size(), stderr);
    std::fflush(stderr);
}

} // namespace core
