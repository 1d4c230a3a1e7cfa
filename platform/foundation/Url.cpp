#include "platform/foundation/Url.h"

#include <QByteArray>
#include <QRegularExpression>

namespace platform {

namespace {

/// The generic syntax of RFC 3986, appendix B. QUrl would not do: it refuses the service names that device
/// URIs have for a host, and changes the case of the hosts that it accepts.
std::optional<String> partOf(const String& url, QStringView part)
{
    static const QRegularExpression syntax(
        uR"(^(?<scheme>[^:/?#]+):(?://(?<location>[^/?#]*))?(?<path>[^?#]*))"_qs);
    const QString text = QStringView(url).toString();
    const QString found = syntax.match(text).captured(part);
    if (found.isEmpty())
        return std::nullopt;
    return found.toStdU16String();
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
    const std::optional<String> path = partOf(m_text, u"path");
    if (!path || !equalIgnoringCase(partOf(m_text, u"scheme").value_or(u""), u"file"))
        return std::nullopt;
    return decodePercentEscapes(*path);
}

std::optional<String> Url::networkLocation() const
{
    return partOf(m_text, u"location");
}

std::optional<String> Url::host() const
{
    const String location = networkLocation().value_or(u"");
    const StringView hostAndPort = split(location, u'@').back();
    const StringView host = hostAndPort.starts_with(u'[') ? split(hostAndPort.substr(1), u']').front()
                                                          : split(hostAndPort, u':').front();
    if (host.empty())
        return std::nullopt;
    return String(host);
}

String decodePercentEscapes(StringView text)
{
    // QByteArray would take any two characters after a "%" for digits.
    static const QRegularExpression strayPercent(u"%(?![0-9A-Fa-f]{2})"_qs);
    const QByteArray escaped = QStringView(text).toString().replace(strayPercent, u"%25"_qs).toUtf8();
    return fromUtf8(QByteArray::fromPercentEncoding(escaped).toStdString());
}

} // namespace platform
