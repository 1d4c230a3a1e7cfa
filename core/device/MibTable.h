#pragma once

#include "core/constraints/Identifiers.h"
#include "core/device/SnmpGet.h"

// The rules by which an installable option's choice follows from what the printer answers.

namespace core {

struct MibCondition {
    std::int32_t OID_Entry = 0; ///< an index into the entry's OIDs
    Identifier Operation = kNoIdentifier;
    AsnType ValueType = AsnType::Integer;
    std::int32_t integerValue = 0;
    String textValue;
};

/// One candidate choice.
struct MibConditionItem {
    String Name;
    std::vector<MibCondition> conditions;
    std::vector<std::int32_t> tokens;
};

struct MibOidEntry {
    std::string OID;
    AsnType valueType = AsnType::Integer;
};

/// The rules of one option.
struct MibOidTableEntry {
    String keyword;
    bool Enable = false;
    std::vector<MibConditionItem> items;
    std::vector<MibOidEntry> OIDs;

    bool DispEnable = false;     ///< the evaluation is logged
    bool LoopBackEnable = false; ///< the debug values stand in for the printer's answers
    std::vector<std::int32_t> debugValues;
};

using MibOidTable = std::vector<MibOidTableEntry>;

/// The entries of the first 32 options, up to the first option that the "MIB" of `printerInfo` lacks.
MibOidTable DeviceViewCreateMibOidTable(const Value& printerInfo, std::span<const String> optionKeys);
void DeviceViewReleaseMibOidTable(MibOidTable&);

/// Null unless the option has an entry that is enabled.
const MibOidTableEntry* FindMibEntry(const MibOidTable&, StringView keyword);

} // namespace core
