#include "platform/foundation/PropertyList.h"

#include "platform/foundation/Authorization.h"
#include "platform/foundation/Files.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

using namespace platform;

Dictionary everyType()
{
    return {
        {u"texts",
         Array{u"", u" ", u"\t lead and trail \n", u"<a href='x'>&amp;\"]]>", u"\uFEFF表紙\U0001F600\u0085"}},
        {u"integers", Array{0, -1, INT64_MAX, INT64_MIN}},
        {u"reals", Array{0.1, 72.0, 637.795288085938, -1e-300, HUGE_VAL}},
        {u"flags", Array{true, false}},
        {u"data", Array{Data(), Data(200, 0xFE)}},
        {u"date", Date{u"2024-02-29T12:00:59Z"}},
        {u" empty ", Array{Array(), Dictionary()}},
        {u"", u"no name"},
    };
}

Value writtenAndRead(const Value& value)
{
    return parsePropertyList(serializePropertyList(value).value());
}

std::string list(const std::string& content)
{
    return "<plist version=\"1.0\">" + content + "</plist>";
}

TEST(PropertyList, ChangingWhatWasReadDoesNotChangeTheNextReading)
{
    const std::string xml = serializePropertyList(everyType()).value();
    for (int reading = 0; reading < 3; ++reading) {
        const Dictionary read = parsePropertyList(xml).dictionary().value();
        EXPECT_EQ(read, everyType());
        read[u"flags"].array()->append(true);
        read.remove(u"date");
    }
}

TEST(PropertyList, KeepsEveryTypeAndTextExactly)
{
    const Dictionary values = everyType();
    values.set(u"line\rends", Array{u"\r", u"a\r\nb\n\rc\r"});
    EXPECT_EQ(writtenAndRead(values), Value(values));
    EXPECT_TRUE(writtenAndRead(72.0).isReal());
}

TEST(PropertyList, PassesThroughPythonUnchanged)
{
    const ScratchPrinter scratch;
    scratch.writeList(u"/list.plist", everyType());
    const std::string rewrite = "import pathlib, plistlib, sys; file = pathlib.Path(sys.argv[1]);"
                                "file.write_bytes(plistlib.dumps(plistlib.loads(file.read_bytes())))";
    ASSERT_EQ(authorize().value()->runTool("/usr/bin/env",
                                           {"python3", "-c", rewrite, realPath(u"/list.plist")},
                                           Authorization::Rights::User),
              kNoError);
    EXPECT_EQ(scratch.readList(u"/list.plist"), everyType());
}

TEST(PropertyList, ACharacterThatXmlLacksCostsOnlyItself)
{
    for (const char16_t odd : {u'\0', u'\x1B', u'\xD83D', u'\xDE00', u'\xFFFE', u'\xFFFF'}) {
        const Dictionary lists{{String(u"a") + odd, odd + String(u"z")}, {u"other", 1}};
        EXPECT_EQ(writtenAndRead(lists), Value(Dictionary{{u"a\uFFFD", u"\uFFFDz"}, {u"other", 1}}));
    }
}

TEST(PropertyList, HalfASurrogatePairIsReadAsItWouldBeWritten)
{
    // The parser checks every other character, but passes half a pair from a document in UTF-16 or UTF-7.
    const auto utf16 = [](std::u16string_view text) {
        std::string bytes = "\xFF\xFE";
        for (const char16_t unit : text)
            bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
        return bytes;
    };
    for (const std::string& xml : {
             utf16(u"<?xml version='1.0' "
                   u"encoding='UTF-16'?><plist><dict><key>\xDC00</key><string>a\xD83Dz</string>"
                   u"<key>d</key><date>\xDE00</date></dict></plist>"),
             std::string("<?xml version='1.0' encoding='UTF-7'?>")
                 + list(
                     "<dict><key>+3AA-</key><string>a+2D0-z</string><key>d</key><date>+3gA-</date></dict>"),
         }) {
        const Value read = parsePropertyList(xml);
        EXPECT_EQ(read, Value(Dictionary{{u"\uFFFD", u"a\uFFFDz"}, {u"d", Date{u"\uFFFD"}}}));
        EXPECT_EQ(writtenAndRead(read), read);
    }
}

TEST(PropertyList, ReadsWhatOthersWrite)
{
    const std::string xml =
        "<?xml version='1.0' encoding='ISO-8859-1'?><!DOCTYPE plist SYSTEM 'list.dtd'>"
        + list("<array><!-- note --><string>caf\xE9<![CDATA[<&>]]></string><integer> 0x1F </integer>"
               "<integer>010</integer><real>-Infinity</real><true></true></array>");
    EXPECT_EQ(parsePropertyList(xml), Value(Array{u"café<&>", 31, 10, -HUGE_VAL, true}));
}

TEST(PropertyList, RefusesWhatIsMalformed)
{
    for (const std::string& xml : {
             std::string("<dict/>"),
             list(""),
             list("<true/><true/>"),
             list("<true/>") + "<more/>",
             list("<dict><key>a</key></dict>"),
             list("<dict><string>a</string><true/></dict>"),
             list("<array>stray</array>"),
             list("<array><thing/></array>"),
             list("<string><b/></string>"),
             list("<integer>1x</integer>"),
             list("<real/>"),
             list("<data>*</data>"),
             "<!DOCTYPE plist [<!ENTITY a 'b'>]>" + list("<string>&a;</string>"),
         })
        EXPECT_FALSE(parsePropertyList(xml)) << xml;

    const std::string whole = serializePropertyList(everyType()).value();
    for (std::size_t length = 0; length <= whole.rfind('>'); ++length)
        ASSERT_FALSE(parsePropertyList(whole.substr(0, length))) << "cut at " << length;
}

TEST(PropertyList, WritesNothingThatItCouldNotRead)
{
    Value nested = 1;
    for (int depth = 0; depth < kMaxPropertyListDepth; ++depth)
        nested = Array{nested};
    EXPECT_EQ(writtenAndRead(nested), nested);
    EXPECT_FALSE(serializePropertyList(Array{nested}));
    EXPECT_FALSE(serializePropertyList(Array{Value()}));
    EXPECT_FALSE(serializePropertyList(Array{Url(u"usb://x")}));
}

TEST(PropertyList, RefusesAbsurdNesting)
{
    std::string opening;
    std::string closing;
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_FALSE(parsePropertyList(list(opening + closing)));
}

} // namespace
} // namespace test
