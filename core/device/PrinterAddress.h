#pragma once

#include "core/util/Types.h"

// From a queue's device URI to the printer's address on the network.

namespace core {

enum class ConnectionType : std::int32_t { Unknown = -1, Lpd = 0, Bonjour = 1, Pap = 2, Usb = 3 };

ConnectionType iGetProtocolByUrl(StringView uri);
ConnectionType GetConnectionType(PrintSession);

/// As Lpd: the host and port of the device URI, whatever its scheme, without user and password. As Bonjour:
/// the address of the service that the URI names, which blocks for the Bonjour time-out at most.
std::optional<String> CopyIPAddressLpdOrBonjour(PrintSession, ConnectionType mode);

/// A host name or a dotted IPv4 address, with or without a numeric port, as bytes; none for anything else.
/// A colon at the end is dropped.
std::optional<std::string> CheckedAgentAddress(StringView address);

} // namespace core
