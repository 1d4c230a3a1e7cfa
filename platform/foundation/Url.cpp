#include "platform/foundation/Url.h"

#include <QByteArray>

#include <cctype>

namespace platform {

namespace {

/// A part that the URL lacks is empty.
struct Parts {
    StringView scheme;
    StringView location;
    StringView path;
};

/// The generic syntax of RFC 3986. QUrl would not do: it refuses the service names that device URIs have
/// for a host, and changes the case of the hosts that it accepts.
Parts partsOf(StringView url)
{
    const StringView scheme = url.substr(0, url.find_first_of(u":/?#"));
    StringView rest = url.substr(scheme.size(), url.find_first_of(u"?#") - scheme.size());
    if (scheme.empty() || !rest.starts_with(u':'))
        return {};
    if (!rest.starts_with(u"://"))
        return {.scheme = scheme, .path = rest.substr(1)};

    rest.remove_prefix(3);
    const StringView location = rest.substr(0, rest.find(u'/'));
    return {scheme, location, rest.substr(location.size())};
}

bool startsWithEscape(std::string_view text)
{
    const auto isDigit = [](unsigned char character) { return std::isxdigit(character) != 0; };
    return text.size() > 2 && text[0] == '%' && isDigit(text[1]) && isDigit(text[2]);
}

} // namespace

Url::Url(String text)
    : m_text(std::move(text))
{
}

Url Url::fromPath(StringView path)
{
    const QByteArray escaped = QByteArray::fromStdString(toUtf8(path)).toPercentEncoding("/");
    return Url(u"file://" + fromUtf8(escaped.toStdString()));
}

std::optional<String> Url::filePath() const
{
    const Parts parts = partsOf(m_text);
    if (parts.path.empty() || !equalIgnoringCase(parts.scheme, u"file"))
        return std::nullopt;
    return decodePercentEscapes(parts.path);
}

std::optional<String> Url::networkLocation() const
{
    const StringView location = partsOf(m_text).location;
    return location.empty() ? std::nullopt : std::optional<String>(location);
}

std::optional<String> Url::host() const
{
    const StringView hostAndPort = split(partsOf(m_text).location, u'@').back();
    const StringView host = hostAndPort.starts_with(u'[') ? split(hostAndPort.substr(1), u']').front()
                                                          : split(hostAndPort, u':').front();
    if (host.empty())
        return std::nullopt;
    return String(host);
}

String decodePercentEscapes(StringView text)
{
    // QByteArray would take any two characters after a "%" for digits.
    std::string escaped = toUtf8(text);
    for (std::size_t at = escaped.find('%'); at != std::string::npos; at = escaped.find('%', at + 1)) {
        if (!startsWithEscape(std::string_view(escaped).substr(at)))
            escaped.insert(at + 1, "25");
    }
    return fromUtf8(QByteArray::fromPercentEncoding(QByteArray::fromStdString(escaped)).toStdString());
}

} // namespace platform
