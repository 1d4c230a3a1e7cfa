/*
 * Tells from the device URI of the session's current printer how it is connected and where it is
 * on the network. GetConnectionType maps the scheme to a type, and CopyIPAddressLpdOrBonjour uses
 * that type to take the address out of the URI or to resolve the Bonjour service; for PAP and USB
 * it gives no address. The result is unchecked text, so it goes through CheckedAgentAddress before
 * it becomes an argument of the SNMP command.
 */
#include "core/device/PrinterAddress.h"

#include "core/settings/Customization.h"
#include "platform/printing/NetService.h"

#include <algorithm>

namespace core {

namespace {

using platform::split;
using platform::Url;

constexpr std::pair<StringView, ConnectionType> kSchemes[] = {
    {u"mdns://", ConnectionType::Bonjour},
    {u"lpd://", ConnectionType::Lpd},
    {u"pap://", ConnectionType::Pap},
    {u"usb://", ConnectionType::Usb},
};

constexpr std::size_t kMaxAddressBytes = 254;
constexpr std::int32_t kMaxPort = 65535;
constexpr std::int32_t kMaxAddressPart = 255;
constexpr std::size_t kServiceHostParts = 4; ///< name._type._protocol.domain

std::optional<Url> DeviceUri(PrintSession session)
{
    const auto printer = session.currentPrinter();
    return printer ? printer->deviceUri : std::nullopt;
}

std::optional<String> HostAndPort(const Url& uri)
{
    const std::optional<String> location = uri.networkLocation();
    if (!location)
        return std::nullopt;
    // From user:word@host:515 this leaves host:515; without an @ the whole location is the last
    // part.
    return String(split(*location, u'@').back());
}

std::optional<String> ResolveServiceOf(const Url& uri, PrintSession session)
{
    const String host = uri.host().value_or(u"");
    const std::vector<StringView> parts = split(host, u'.');
    if (parts.size() < kServiceHostParts)
        return std::nullopt;

    // Office%20Laser._printer._tcp.local gives the name "Office Laser", the type "_printer._tcp"
    // and the domain "local". The name is decoded after the split, so an escaped dot in it does
    // not add a part.
    const platform::NetService service{.name = platform::decodePercentEscapes(parts[0]),
                                       .type = platform::format(u"%@.%@", {parts[1], parts[2]}),
                                       .domain = String(parts[3])};
    const auto address = platform::resolveService(service, GetBonjorTimeoutArgument(session));
    if (!address)
        return std::nullopt;
    const auto [first, second, third, fourth] = *address;
    return platform::format(u"%d.%d.%d.%d", {first, second, third, fourth});
}

bool IsNumeral(StringView text)
{
    return !text.empty() && text.find_first_not_of(u"0123456789") == StringView::npos;
}

bool IsNumberUpTo(StringView text, std::int32_t maximum)
{
    // The digits are tested first because "80x" would otherwise pass by its leading number.
    return IsNumeral(text) && platform::leadingInteger(text) <= maximum;
}

bool IsLabel(StringView text)
{
    constexpr StringView kAllowed = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_";
    return !text.empty() && text.front() != u'-' && text.find_first_not_of(kAllowed) == StringView::npos;
}

bool IsHost(StringView text)
{
    std::vector<StringView> labels = split(text, u'.');
    if (IsNumeral(labels.back())) {
        return labels.size() == platform::Ipv4Address().size()
               && std::ranges::all_of(labels,
                                      [](StringView part) { return IsNumberUpTo(part, kMaxAddressPart); });
    }
    // Allows the closing dot of "printer.local.". An empty text keeps its one empty label, which
    // IsLabel refuses; without labels all_of would be true.
    if (labels.size() > 1 && labels.back().empty())
        labels.pop_back();
    return std::ranges::all_of(labels, IsLabel);
}

} // namespace

ConnectionType iGetProtocolByUrl(StringView uri)
{
    for (const auto& [prefix, type] : kSchemes) {
        if (uri.starts_with(prefix))
            return type;
    }
    return ConnectionType::Unknown;
}

ConnectionType GetConnectionType(PrintSession session)
{
    const std::optional<Url> uri = DeviceUri(session);
    return uri ? iGetProtocolByUrl(uri->text()) : ConnectionType::Unknown;
}

std::optional<String> CopyIPAddressLpdOrBonjour(PrintSession session, ConnectionType mode)
{
    const std::optional<Url> uri = DeviceUri(session);
    if (uri && mode == ConnectionType::Lpd)
        return HostAndPort(*uri);
    if (uri && mode == ConnectionType::Bonjour)
        return ResolveServiceOf(*uri, session);
    return std::nullopt;
}

std::optional<std::string> CheckedAgentAddress(StringView address)
{
    if (address.ends_with(u':'))
        address.remove_suffix(1);
    // The first colon counts: in "fe80::1" the port would be ":1", which is no number, so IPv6
    // addresses are refused.
    const std::size_t colon = address.find(u':');
    const bool hasGoodPort = colon == StringView::npos || IsNumberUpTo(address.substr(colon + 1), kMaxPort);
    if (!hasGoodPort || !IsHost(address.substr(0, colon)))
        return std::nullopt;
    return platform::encode(address, platform::Encoding::MacRoman, kMaxAddressBytes);
}

} // namespace core
