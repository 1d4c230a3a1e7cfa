/*
 * Builds the table of rules that turn a printer's answers into choices, from the "MIB" dictionary
 * of the printer info. ReadEntry reads an option's items with their conditions first and the OIDs
 * after them, because an OID's type comes from the conditions. One OidTypes object serves the
 * whole table, so types noted for one entry carry over to later ones. FindMibEntry then finds an
 * enabled entry by its keyword.
 */
#include "core/device/MibTable.h"

#include "core/settings/Customization.h"
#include "core/util/Lookups.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

constexpr std::size_t kMaxEntries = 32;
constexpr std::size_t kMaxTypedOids = 256;
constexpr std::size_t kMaxNameBytes = 40;
constexpr std::size_t kMaxValueBytes = 255;
constexpr std::size_t kMaxOidBytes = 127;

/// The rule list's names but one. The codes that mean something here all come before it, and so agree.
IdentifierTable DeviceIdentifiers()
{
    static const std::vector<StringView> kIDENTIFYERS_dv = [] {
        std::vector<StringView> names(kIDENTIFYERS1M.begin(), kIDENTIFYERS1M.end());
        std::erase(names, u"M_OPE_ICON");
        return names;
    }();
    return kIDENTIFYERS_dv;
}

bool GetBooleanFromDictionary(const Value& dictionary, StringView key)
{
    return BooleanAt(dictionary, key).value_or(false);
}

Array ElementsAt(const Value& dictionary, StringView key)
{
    return ArrayAt(dictionary, key).value_or(Array());
}

AsnType TypeNamed(OptionalText name)
{
    if (name == u"STRING")
        return AsnType::OctetString;
    return name == u"OID" ? AsnType::ObjectIdentifier : AsnType::Integer;
}

MibCondition ReadCondition(const Value& element)
{
    const String operation = StringAt(element, u"Operation").value_or(u"");
    // A condition is made even from an incomplete element: a missing OID_Entry means the first
    // OID, and an unknown operation becomes kNoIdentifier.
    MibCondition condition{
        .OID_Entry = Int32At(element, u"OID_Entry").value_or(0),
        .Operation = FindIdentifier(operation, Case::Exact, DeviceIdentifiers()).value_or(kNoIdentifier),
        .ValueType = TypeNamed(StringAt(element, u"ValueType")),
    };
    if (condition.ValueType == AsnType::Integer)
        condition.integerValue = Int32At(element, u"Value").value_or(0);
    else
        condition.textValue = AsciiAt(element, u"Value", kMaxValueBytes);
    return condition;
}

/// From the first element that is no dictionary on, nothing is read: what is missing never holds.
template <typename T>
std::vector<T> ReadEach(const Array& elements, T (*read)(const Value&))
{
    std::vector<T> records;
    // The loop has no bound of its own and relies on an index past the end giving a value that is
    // no dictionary.
    for (std::size_t i = 0; elements[i].dictionary(); ++i)
        records.push_back(read(elements[i]));
    return records;
}

MibConditionItem ReadItem(const Value& element)
{
    return {.Name = AsciiAt(element, u"Name", kMaxNameBytes),
            .conditions = ReadEach(ElementsAt(element, u"Conditions"), ReadCondition),
            .tokens = ReadTokens(ElementsAt(element, u"Conditions2nd"), DeviceIdentifiers())};
}

/// An OID's type is that of the last condition that named its number, in this entry or an earlier one.
class OidTypes {
public:
    OidTypes() { m_types.fill(AsnType::Integer); }

    void note(const MibConditionItem& item)
    {
        for (const MibCondition& condition : item.conditions) {
            // The cast turns a negative number into a huge one, so a single comparison keeps out
            // both -1 and 256.
            if (const auto number = static_cast<std::size_t>(condition.OID_Entry); number < m_types.size())
                m_types[number] = condition.ValueType;
        }
    }

    AsnType of(std::size_t number) const
    {
        return number < m_types.size() ? m_types[number] : AsnType::Integer;
    }

private:
    std::array<AsnType, kMaxTypedOids> m_types;
};

void ReadDebugSettings(MibOidTableEntry& entry, const Value& settings)
{
    entry.DispEnable = GetBooleanFromDictionary(settings, u"DispEnable");
    entry.LoopBackEnable = GetBooleanFromDictionary(settings, u"LoopBackEnable");
    // A value that is no number becomes 0 instead of being dropped, so the later ones keep their
    // places.
    for (const Value& number : ElementsAt(settings, u"Values"))
        entry.debugValues.push_back(number.int32().value_or(0));
}

MibOidTableEntry ReadEntry(const String& keyword, const Dictionary& rules, OidTypes& types)
{
    MibOidTableEntry entry{.keyword = keyword, .Enable = GetBooleanFromDictionary(rules, kEnableKey)};
    // A disabled entry keeps its keyword and its place among the 32, but its conditions leave the
    // types untouched.
    if (!entry.Enable)
        return entry;

    entry.items = ReadEach(ElementsAt(rules, u"item"), ReadItem);
    for (const MibConditionItem& item : entry.items)
        types.note(item);
    for (const Value& identifier : ElementsAt(rules, u"OID")) {
        // The size before the push is the new OID's index: the third identifier gets the type
        // noted for OID_Entry 2. An element that is no string is added as empty text, which keeps
        // the indices of those after it.
        entry.OIDs.push_back({platform::toUtf8(TextOrEmpty(identifier.string().value_or(u""), kMaxOidBytes)),
                              types.of(entry.OIDs.size())});
    }
    ReadDebugSettings(entry, rules[u"DEBUG"]);
    return entry;
}

} // namespace

MibOidTable DeviceViewCreateMibOidTable(const Value& printerInfo, std::span<const String> optionKeys)
{
    const std::optional<Dictionary> allRules = DictionaryAt(printerInfo, u"MIB");
    MibOidTable table;
    OidTypes types;
    for (const String& keyword : optionKeys) {
        const std::optional<Dictionary> rules = DictionaryAt(allRules, keyword);
        // Rules for A and C with the keys A, B and C give an entry for A alone.
        if (!rules || table.size() == kMaxEntries)
            break;
        table.push_back(ReadEntry(keyword, *rules, types));
    }
    return table;
}

void DeviceViewReleaseMibOidTable(MibOidTable& table)
{
    table.clear();
}

// The pointer leads into the table and must not be used once the table is cleared or grows.
const MibOidTableEntry* FindMibEntry(const MibOidTable& table, StringView keyword)
{
    const auto found = std::ranges::find_if(
        table, [&](const MibOidTableEntry& entry) { return entry.Enable && entry.keyword == keyword; });
    return found == table.end() ? nullptr : &*found;
}

} // namespace core
