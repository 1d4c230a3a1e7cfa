#pragma once

#include "core/util/Types.h"

namespace core {

inline constexpr Status kNoReply = -9780;             ///< also when no SNMP session could be opened
inline constexpr Status kPrinterUnreachable = -30870; ///< no address, or sending or receiving failed
inline constexpr Status kQueryRefused = -30887;       ///< a malformed object identifier, or an error reply
inline constexpr Status kNoSuchName = -30896;

enum class AsnType : std::int32_t { Integer = 2, OctetString = 4, ObjectIdentifier = 6 };

/// An integer, or a text of at most 255 bytes: an octet string up to its first zero, or a dotted object
/// identifier.
struct MibValue {
    std::int32_t integer = 0;
    std::optional<std::string> text;
    bool operator==(const MibValue&) const = default;
};

/// The name by which the library's error reports begin, and so the first argument.
inline constexpr const char* kSnmpCommand = "snmpget";

/// One GET, described as on the command line of snmpget; gives the reply's first value, or kBadArgument when
/// that is of another type. Blocks for the session's SNMP time-out times its tries at most.
Result<MibValue> PdeSnmpGet(std::vector<std::string> arguments, AsnType, PrintSession);

} // namespace core
