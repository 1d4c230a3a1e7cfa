#pragma once

#include "platform/foundation/String.h"

#include <array>
#include <chrono>

namespace platform {

/// A service that announces itself by multicast DNS, such as "Office Printer", "_printer._tcp", "local".
struct NetService {
    String name;
    String type;
    String domain;
};

/// In network order.
using Ipv4Address = std::array<std::uint8_t, 4>;

/// Asks the system's Avahi daemon, and blocks for the time-out at most: with 0, not at all. None when the
/// service has no IPv4 address, is not found in time, or no daemon runs.
std::optional<Ipv4Address> resolveService(const NetService&, std::chrono::milliseconds timeout);

} // namespace platform
