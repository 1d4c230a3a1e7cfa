#include "platform/foundation/System.h"

#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kStartOf1904 = chrono::year(1904) / chrono::January / 1;

std::int32_t playedVersion = 0x1040;
std::optional<chrono::sys_seconds> stoppedClock;

std::uint32_t UCConvertCFAbsoluteTimeToSeconds(chrono::sys_seconds time)
{
    return static_cast<std::uint32_t>((time - kStartOf1904).count());
}

} // namespace

std::int32_t systemVersion()
{
    return playedVersion;
}

void setSystemVersion(std::int32_t version)
{
    playedVersion = version;
}

std::uint32_t secondsSince1904()
{
    const auto now = chrono::floor<chrono::seconds>(chrono::system_clock::now());
    return UCConvertCFAbsoluteTimeToSeconds(stoppedClock.value_or(now));
}

void setClock(std::optional<chrono::sys_seconds> time)
{
    stoppedClock = time;
}

std::uint32_t tickCount()
{
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, 60>>;
    return static_cast<std::uint32_t>(
        chrono::floor<Ticks>(chrono::steady_clock::now().time_since_epoch()).count());
}

std::optional<std::string> loginName()
{
    const passwd* user = getpwuid(getuid());
    if (!user)
        return std::nullopt;
    return user->pw_name;
}

} // namespace platform
