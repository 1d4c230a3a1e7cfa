/*
 * Checks conversion between encoded bytes and UTF-16 text, caseless comparison, integer parsing,
 * splitting and pattern formatting. Strict conversions give an empty result when something cannot
 * be represented, while the lossy and UTF-8 helpers substitute a character and carry on.
 */
#include "platform/foundation/String.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Encodings, ConvertBothWays)
{
    const struct {
        Encoding encoding;
        std::string bytes;
        String text;
    } cases[] = {
        {Encoding::Ascii, "a\\~\x7F", u"a\\~\x7F"},
        {Encoding::Utf8, "\xEF\xBB\xBF\xC3\xA9\xF0\x9F\x98\x80", u"\uFEFFé\U0001F600"},
        {Encoding::MacRoman, "caf\x8E", u"café"},
        {Encoding::IsoLatin1, "caf\xE9", u"café"},
        {Encoding::WindowsLatin1, "5 \x80", u"5 €"},
        {Encoding::MacJapanese, "A\x95\x5C\x8E\x86\xB1", u"A表紙ｱ"},
    };
    // Both directions must agree, so the byte order mark of the UTF-8 row has to survive as
    // U+FEFF. In the MacJapanese row the second byte of 表 is 0x5C, a backslash if it were taken
    // alone.
    for (const auto& [encoding, bytes, text] : cases) {
        EXPECT_EQ(decode(bytes, encoding), text);
        EXPECT_EQ(encode(text, encoding, bytes.size()), bytes);
        // The third argument limits the bytes: the exact size suffices, and one byte less gives no
        // result instead of a truncated one.
        EXPECT_FALSE(encode(text, encoding, bytes.size() - 1));
    }
}

TEST(Encodings, RefuseWhatTheyCannotHold)
{
    EXPECT_FALSE(decode("caf\xE9", Encoding::Ascii));
    EXPECT_FALSE(decode("caf\xE9!", Encoding::Utf8));
    EXPECT_FALSE(decode("cut \xE3\x81", Encoding::Utf8));
    EXPECT_FALSE(decode("cut \x82", Encoding::MacJapanese));

    for (const Encoding encoding :
         {Encoding::Ascii, Encoding::MacRoman, Encoding::IsoLatin1, Encoding::WindowsLatin1}) {
        EXPECT_FALSE(encode(u"表", encoding));
        // The emoji is two UTF-16 units but yields one question mark, so replacement goes by code
        // point.
        EXPECT_EQ(encodeLossy(u"a表\U0001F600b", encoding), "a??b");
    }
    EXPECT_EQ(encodeLossy(u"é表", Encoding::MacJapanese), "?\x95\x5C");
    EXPECT_FALSE(encode(u"half \xD83D", Encoding::Utf8));
}

TEST(Encodings, Utf8ReplacesWhatIsMalformed)
{
    EXPECT_EQ(fromUtf8("a\xFFz\xC3"), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(toUtf8(u"a\xDC00z\xD83D"), "a\uFFFDz\uFFFD");
}

TEST(Strings, CompareWithoutCase)
{
    EXPECT_TRUE(equalIgnoringCase(u"Tray-1 ÉTÉ \U00010400", u"tRAY-1 été \U00010428"));
    EXPECT_FALSE(equalIgnoringCase(u"Été 1", u"été 2"));
    // These two differ by 0x20 just as A and a do, so folding by that bit alone would wrongly
    // match them.
    EXPECT_FALSE(equalIgnoringCase(u"[", u"{"));
    EXPECT_FALSE(equalIgnoringCase(u"Tray", u"Tray1"));
}

TEST(Strings, LeadingIntegerSaturates)
{
    const std::pair<StringView, std::int32_t> cases[] = {
        {u" \t+12abc", 12},
        {u"-7.9", -7},
        {u"x1", 0},
        {u"-", 0},
        {u"", 0},
        {u"2147483648", INT32_MAX},
        {u"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(leadingInteger(text), number) << toUtf8(text);
}

TEST(Strings, SplitAndClusters)
{
    EXPECT_THAT(split(u",a,,b", u','), ElementsAre(u"", u"a", u"", u"b"));
    // Ends are counted in UTF-16 units: e with its accent ends at 2, the surrogate pair at 4, x at
    // 5.
    EXPECT_THAT(clusterEnds(u"e\u0301\U0001F600x"), ElementsAre(2, 4, 5));
    EXPECT_THAT(clusterEnds(u""), ElementsAre());
    EXPECT_EQ(normalizedFormC(u"e\u0301"), u"é");
}

TEST(Format, FillsInArgumentsAndSurvivesBadPatterns)
{
    // Inserted text is not scanned again, so the argument k%d comes out unchanged.
    EXPECT_EQ(format(u"%@#%02d|%3d|%s 100%%", {u"k%d", 7, -5, u"é"}), u"k%d#07| -5|é 100%");
    EXPECT_EQ(format(u"%d %@ %@.", {u"text", 3}), u"text 3 .");
    EXPECT_EQ(format(u"%n 5%", {1}), u"%n 5%");
    EXPECT_LT(format(u"%99999999999d", {1}).size(), 100U);
}

} // namespace
} // namespace test
