// The printer's answers judged by the customization's rules for its installable options. The input is a
// property list that holds the rules under "MIB", as the customization's "PrinterInfo" does, then a zero
// byte, then the answers in the order in which they are asked for. Each answer is a byte that gives its
// kind, then its value: four bytes for a number, a length byte and that many bytes for a text or an object
// identifier, whose text ends at the first zero byte among them, as the query reads it. When the answers run
// out, the printer stops answering.

#include "core/device/MibEvaluation.h"

#include "core/util/Lookups.h"
#include "platform/foundation/PropertyList.h"

#include <algorithm>
#include <cstring>

namespace {

using namespace core;

constexpr StringView kRulesKey = u"MIB";

enum class Kind : std::uint8_t { Integer, OctetString, ObjectIdentifier, NoSuchName, Refused, Unreachable };
constexpr std::uint8_t kKinds = 6;

/// Gives the answers as the SNMP query does: a value of another type than asked for is refused.
class Printer {
public:
    explicit Printer(std::span<const std::uint8_t> answers)
        : m_rest(answers)
    {
    }

    Result<MibValue> answer(AsnType asked)
    {
        if (m_rest.empty())
            return Failure{kNoReply};
        const auto kind = static_cast<Kind>(take(1).front() % kKinds);
        switch (kind) {
        case Kind::Integer: {
            std::int32_t number = 0;
            const std::span<const std::uint8_t> bytes = take(sizeof number);
            std::memcpy(&number, bytes.data(), bytes.size());
            return Typed(asked, AsnType::Integer, MibValue{.integer = number});
        }
        case Kind::OctetString:
        case Kind::ObjectIdentifier: {
            const std::span<const std::uint8_t> length = take(1);
            const std::span<const std::uint8_t> bytes = take(length.empty() ? 0 : length.front());
            const AsnType type = kind == Kind::OctetString ? AsnType::OctetString : AsnType::ObjectIdentifier;
            const std::string text(bytes.begin(), std::ranges::find(bytes, 0));
            return Typed(asked, type, MibValue{.text = text});
        }
        case Kind::NoSuchName: return Failure{kNoSuchName};
        case Kind::Refused: return Failure{kQueryRefused};
        case Kind::Unreachable: return Failure{kPrinterUnreachable};
        }
        return Failure{kNoReply};
    }

private:
    static Result<MibValue> Typed(AsnType asked, AsnType given, MibValue value)
    {
        if (asked != given)
            return Failure{kBadArgument};
        return value;
    }

    std::span<const std::uint8_t> take(std::size_t count)
    {
        const std::span<const std::uint8_t> taken = m_rest.first(std::min(count, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    std::span<const std::uint8_t> m_rest;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> input(data, size);
    const std::size_t end = std::ranges::find(input, 0) - input.begin();
    const Value printerInfo = platform::parsePropertyList({reinterpret_cast<const char*>(data), end});
    Printer printer(input.subspan(std::min(end + 1, size)));
    const MibQuery query = [&printer](AsnType type, std::string_view) { return printer.answer(type); };

    // The options in the order of the rules, as a PPD would list them.
    std::vector<String> optionKeys;
    for (const auto& [keyword, rules] : DictionaryAt(printerInfo, kRulesKey).value_or(Dictionary()))
        optionKeys.push_back(keyword);
    MibOidTable table = DeviceViewCreateMibOidTable(printerInfo, optionKeys);
    for (const String& keyword : optionKeys) {
        if (const MibOidTableEntry* entry = FindMibEntry(table, keyword))
            AcquireChoice(*entry, query);
    }
    DeviceViewReleaseMibOidTable(table);
    return 0;
}
