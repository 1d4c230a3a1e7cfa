/*
 * Checks that a Url hands out its parts without decoding them, and that file paths survive the
 * trip into a Url and back. An absent or empty authority gives no location and no host.
 */
#include "platform/foundation/Url.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;

TEST(Url, HandsOutItsPartsAsWritten)
{
    const struct {
        String url;
        std::optional<String> location;
        std::optional<String> host;
    } cases[] = {
        {u"ipp://me:a@b@Printer.example:631/q@x", u"me:a@b@Printer.example:631", u"Printer.example"},
        {u"socket://[fe80::1]:9100", u"[fe80::1]:9100", u"fe80::1"},
        {u"dnssd://Hall%20(2)._ipp._tcp.local.?uuid=1", u"Hall%20(2)._ipp._tcp.local.",
         u"Hall%20(2)._ipp._tcp.local."},
        {u"file:///dev/null", std::nullopt, std::nullopt},
        {u"no url", std::nullopt, std::nullopt},
        {u"lpd://host#/x", u"host", u"host"},
        {u"usb:/host", std::nullopt, std::nullopt},
        {u"path?to://host", std::nullopt, std::nullopt},
        {u"://host", std::nullopt, std::nullopt},
    };
    // In the first row the user part ends at the last @ before the path, and the host loses its
    // port. Colons inside brackets do not start a port.
    for (const auto& [url, location, host] : cases) {
        EXPECT_EQ(Url(url).networkLocation(), location) << toUtf8(url);
        EXPECT_EQ(Url(url).host(), host) << toUtf8(url);
    }
}

TEST(Url, CarriesAnyPath)
{
    const String path = u"/etc/cups/ppd/Büro #2?100%25.ppd";
    // The literal %25 in the path must come back as %25, not as a percent sign.
    EXPECT_EQ(Url::fromPath(path).filePath(), path);
    EXPECT_FALSE(Url(u"ipp://host/path").filePath());
    EXPECT_EQ(decodePercentEscapes(u"%C3%a9 50% off%2"), u"é 50% off%2");
}

} // namespace
} // namespace test
