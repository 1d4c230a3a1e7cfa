#pragma once

#include "core/device/MibTable.h"

// From the printer's answers to an option's choice.

namespace core {

/// `values` are those of the entry's OIDs, in their order.
bool DeviceViewJudgementSingleCondition(const MibCondition&, std::span<const MibValue> values);

using MibQuery = std::function<Result<MibValue>(AsnType, std::string_view identifier)>;

/// Asks for the entry's values and names the first item that holds. None when a query fails for another
/// reason than an unknown name, or when no item holds. Logs its steps if the entry says so, and then also why
/// the printer cannot be asked when the SNMP library is missing.
std::optional<String> AcquireChoice(const MibOidTableEntry&, const MibQuery&);

} // namespace core
