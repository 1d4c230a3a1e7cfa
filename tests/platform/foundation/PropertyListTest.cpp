/*
 * Checks that what serializePropertyList writes is what parsePropertyList reads, and that
 * malformed, foreign and deeply nested texts are read or refused as they should be. Most tests
 * build on three helpers: everyType for the values, writtenAndRead for the round trip and list for
 * wrapping a fragment. The last test sets the two readers beneath parsePropertyList against each
 * other: parsePlainList may return nothing, but a value that it returns has to equal that of
 * parseAnyList.
 */
#include "platform/foundation/PropertyList.h"

#include "platform/foundation/Authorization.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyListReading.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

using namespace platform;

// Builds new containers at each call, so that a test can change one result and still compare with
// another. The values sit at the edges: both ends of the integer range, infinity, empty
// containers, an empty name, a name with blanks around it, and text that looks like markup or like
// an entity already escaped.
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

// A value that cannot be written makes value() throw, which fails the test at once.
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
        // Containers are changed in place, even through a const Dictionary. If a later reading
        // shared them with this one, it would find a third flag and no date.
        read[u"flags"].array()->append(true);
        read.remove(u"date");
    }
}

TEST(PropertyList, APartIsTheCallersOwnCopyOfJustThatPart)
{
    const Dictionary inner{{u"list", Array{Dictionary{{u"x", 1}}}}, {u"flag", true}};
    const Dictionary whole{{u"group", Dictionary{{u"inner", inner}, {u"name", u"g"}}}, {u"other", 2}};
    const std::string xml = serializePropertyList(whole).value();
    // A deep copy, because a change that reached the containers of whole would otherwise alter the
    // expected value along with the result.
    const Value untouched = Value(whole).deepCopy();

    // An empty path stands for the whole list, and each further step is a key in the dictionary
    // reached so far. A path that leads nowhere gives an empty value.
    const struct {
        std::initializer_list<StringView> path;
        Value part;
    } cases[] = {
        {{}, whole},
        {{u"group"}, whole[u"group"]},
        {{u"group", u"inner"}, inner},
        {{u"group", u"inner", u"flag"}, true},
        {{u"other"}, 2},
        {{u"absent"}, Value()},
        {{u"group", u"absent", u"inner"}, Value()},
        // A step through anything but a dictionary leads nowhere.
        {{u"other", u"x"}, Value()},
        {{u"group", u"inner", u"list", u"x"}, Value()},
    };
    for (const auto& [path, part] : cases) {
        // The second reading would show any change that the first one left behind.
        for (int reading = 0; reading < 2; ++reading) {
            const Value read = parsePropertyList(xml, path);
            EXPECT_EQ(read, part) << path.size();
            // Each container that the caller got, at any depth, is its own to change.
            if (const auto dictionary = read.dictionary()) {
                dictionary->set(u"added", 1);
                if (const auto group = (*dictionary)[u"inner"].dictionary())
                    group->remove(u"flag");
                // Reaches a dictionary inside an array, so that a copy of the outer levels alone
                // would not pass.
                if (const auto list = (*dictionary)[u"list"].array())
                    (*list)[0].dictionary()->set(u"x", 2);
            }
            EXPECT_EQ(parsePropertyList(xml), untouched);
        }
    }
    // The text is malformed, as its key has no value, and asking for just a part must not hide
    // that.
    EXPECT_FALSE(parsePropertyList("<plist><dict><key>a</key></dict></plist>", {u"a"}));
}

TEST(PropertyList, KeepsEveryTypeAndTextExactly)
{
    const Dictionary values = everyType();
    // An XML parser turns a bare carriage return, alone or before a line feed, into a line feed.
    // These texts survive only if the writer escapes it.
    values.set(u"line\rends", Array{u"\r", u"a\r\nb\n\rc\r"});
    EXPECT_EQ(writtenAndRead(values), Value(values));
    // A real without a fraction must not come back as an integer.
    EXPECT_TRUE(writtenAndRead(72.0).isReal());
}

TEST(PropertyList, PassesThroughPythonUnchanged)
{
    const ScratchPrinter scratch;
    scratch.writeList(u"/list.plist", everyType());
    // Python's plistlib reads the file and writes it anew, so a mistake that our reader and writer
    // have in common would show here. The test needs python3 on the path.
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
    // XML 1.0 has no way to write these, not even escaped. Each becomes one U+FFFD, in names as in
    // texts, and the rest of the list is kept.
    for (const char16_t odd : {u'\0', u'\x1B', u'\xD83D', u'\xDE00', u'\xFFFE', u'\xFFFF'}) {
        const Dictionary lists{{String(u"a") + odd, odd + String(u"z")}, {u"other", 1}};
        EXPECT_EQ(writtenAndRead(lists), Value(Dictionary{{u"a\uFFFD", u"\uFFFDz"}, {u"other", 1}}));
    }
}

TEST(PropertyList, HalfASurrogatePairIsReadAsItWouldBeWritten)
{
    // The parser checks every other character, but passes half a pair from a document in UTF-16 or UTF-7.
    const auto utf16 = [](std::u16string_view text) {
        // Writes the byte-order mark and then each unit with its low byte first, so 0xDC00 becomes
        // 00 DC. The bytes are put together by hand because a proper conversion would not let half
        // a pair through.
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
        // The replacement character is one that XML has, so a second trip changes nothing more.
        EXPECT_EQ(writtenAndRead(read), read);
    }
}

TEST(PropertyList, ReadsWhatOthersWrite)
{
    // The byte E9 is é in the declared encoding, and the CDATA section joins the text before it.
    // Integers may have blanks around them and may be hexadecimal, so 0x1F gives 31, but a leading
    // zero does not make them octal: 010 gives 10.
    const std::string xml =
        "<?xml version='1.0' encoding='ISO-8859-1'?><!DOCTYPE plist SYSTEM 'list.dtd'>"
        + list("<array><!-- note --><string>caf\xE9<![CDATA[<&>]]></string><integer> 0x1F </integer>"
               "<integer>010</integer><real>-Infinity</real><true></true></array>");
    EXPECT_EQ(parsePropertyList(xml), Value(Array{u"café<&>", 31, 10, -HUGE_VAL, true}));
}

TEST(PropertyList, RefusesWhatIsMalformed)
{
    // Among these are a value without a plist, a plist with no value or two, text after the end,
    // and a key without a value. The last has a document type that defines an entity, whereas one
    // that only names a DTD is accepted above.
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
    // Even the longest cut lacks the final closing bracket. Cuts beyond it are left out, since
    // they lose nothing but what follows the root element, and the list would still be complete.
    for (std::size_t length = 0; length <= whole.rfind('>'); ++length)
        ASSERT_FALSE(parsePropertyList(whole.substr(0, length))) << "cut at " << length;
}

TEST(PropertyList, WritesNothingThatItCouldNotRead)
{
    // Arrays nested exactly kMaxPropertyListDepth deep still make the round trip, and one more is
    // refused. So are an empty value and a URL, which a property list has no element for.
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
    // Deep enough that a reader which recursed for each level without a limit would run out of
    // stack. It has to refuse the text instead.
    for (int depth = 0; depth < 200'000; ++depth) {
        opening += "<array>";
        closing += "</array>";
    }
    EXPECT_FALSE(parsePropertyList(list(opening + closing)));
}

TEST(PropertyList, TheQuickReaderReadsAsTheFullOneOrLeavesTheTextToIt)
{
    const std::string plain = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a note -->
<plist version="1.0">
<dict>
	<key>Main</key> <dict> <key>a&amp;b</key> <string>&lt;表紙 😀&gt; "x" 'y'</string> </dict>
	<key></key> <array><integer>-12</integer><real>0.5</real><true/><false/><data>AAEC</data></array>
	<key>when</key> <date> 2024-02-29T12:00:59Z </date>
	<key>empty</key> <array/>
	<key>text</key><string/>
</dict>
</plist>
)";
    // What this system writes, less the characters that the quick reader leaves.
    const Dictionary values = everyType();
    // Replaces the texts of everyType, leaving out the one that is a single blank and the U+0085.
    values.set(u"texts",
               Array{u"", u"\t lead and trail \n", u"<a href='x'>&amp;\"]]>", u"\uFEFF表紙\U0001F600"});
    values.set(u"\uFEFFdates", Array{Date{u"\uFEFF"}, Date{u"\uFEFF2024-02-29T12:00:59Z"}});
    const std::string written = serializePropertyList(values).value();
    // Without these two checks the comparison below could pass for nothing, since a quick reader
    // that always gave up would agree with everything.
    ASSERT_EQ(reading::parsePlainList(written), Value(values));
    ASSERT_TRUE(reading::parsePlainList(plain));

    // Every text that one change of a byte, or a cut, makes of them: the quick reader may leave it, but never
    // reads it otherwise.
    const auto agree = [](const std::string& changed) {
        // An empty optional leaves the text to the full reader and counts as agreement. An
        // optional that holds an empty value does not: the quick reader must not refuse a text by
        // itself.
        const std::optional<Value> quick = reading::parsePlainList(changed);
        return !quick || (*quick && *quick == reading::parseAnyList(changed));
    };
    const std::string feff = "\xEF\xBB\xBF";
    // Texts that a single changed byte would hardly produce: a repeated key, a bracket inside an
    // attribute, dashes within comments, and UTF-8 that is overlong, encodes half a surrogate pair
    // or goes beyond U+10FFFF.
    for (const std::string& text : {
             std::string(
                 R"(<plist><dict><key>a</key><string>x>y</string><key>a</key><false/></dict></plist >)"),
             std::string(R"(<plist a="1>2" b="&amp;"><array/></plist>)"),
             std::string("<plist xmlns=\"x\">\t<true/>\n</plist>"),
             std::string("<plist><array><!-- c --><true/><!-- d- --></array></plist><!-- e -->\n"),
             std::string("<plist><array><!-- c --- --><true/></array></plist>"),
             std::string("<plist><string>\xEF\xBB\xBFx\xF0\x9F\x98\x80</string></plist>"),
             std::string("\xEF\xBB\xBF<plist><true/></plist>"),
             std::string("<plist><string>\xF4\x90\x80\x80</string></plist>"),
             std::string("<plist><string>\xED\xA0\x80</string></plist>"),
             std::string("<plist><string>\xC0\x80</string></plist>"),
             std::string("<plist><string>\xC2\x85</string></plist>"),
             std::string("<plist><string>a]]>b</string></plist>"),
             // U+FEFF at the start of a text is a character like any other, not a byte-order mark.
             list("<integer>" + feff + "5</integer>"),
             list("<real>" + feff + "0.5</real>"),
             list("<data>" + feff + "AAEC</data>"),
             list("<date>" + feff + "</date>"),
             list("<date\n>" + feff + "2024-02-29T12:00:59Z</date>"),
             list("<dict><key>" + feff + "k</key><true/></dict>"),
         })
        EXPECT_TRUE(agree(text)) << text;

    // The empty entry turns a replacement into a deletion. C3 starts a two-byte character and FF
    // never occurs in UTF-8. The null byte is given in braces, since as a literal it would end the
    // string before it began.
    const std::string bytes[] = {"",  "<", ">",  "&", "/",    "\"",   "]",
                                 "-", " ", "\r", "x", "\xC3", "\xFF", {'\0'}};
    for (const std::string& text : {plain, written}) {
        // Each position gets one cut, 14 insertions and 14 replacements, so the time grows with
        // the square of the length. Inside a character of several bytes, the changes also yield
        // broken UTF-8.
        for (std::size_t at = 0; at < text.size(); ++at) {
            ASSERT_TRUE(agree(text.substr(0, at))) << "cut at " << at;
            for (const std::string& byte : bytes) {
                ASSERT_TRUE(agree(text.substr(0, at) + byte + text.substr(at))) << text.substr(0, at) + byte;
                ASSERT_TRUE(agree(text.substr(0, at) + byte + text.substr(at + 1)))
                    << text.substr(0, at) + byte;
            }
        }
    }
}

} // namespace
} // namespace test
