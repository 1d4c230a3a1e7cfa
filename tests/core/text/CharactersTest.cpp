/*
 * Checks the helpers that treat text as characters rather than code units: display width, lookup
 * of a composed character, spelling a code, indenting, abridging and measuring UTF-8. Much of the
 * input sits on a boundary, such as the last code point of a length or a surrogate without its
 * partner. The table loops print the failing text or bytes, since a row has no name of its own.
 */
#include "core/text/DisplayText.h"
#include "core/text/DisplayWidth.h"
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

using namespace core;
using namespace std::literals;

TEST(DisplayWidth, CountsEachComposedCharacterByItsFirstCodePoint)
{
    // The widths add up per composed character: A, U+3042 and B give 1 + 2 + 1 = 4, while a
    // combining mark adds nothing to its base. U+0100 and U+0101, like U+FF60 and U+FF61, lie on
    // either side of a change of width.
    const std::pair<StringView, int> cases[] = {
        {u"", 0},           {u"A\u3042B", 4},   {u"e\u0301", 1},      {u"\u00A5\u00E9", 2},
        {u"\u0100", 1},     {u"\u0101", 2},     {u"\uFF60", 2},       {u"\uFF61", 1},
        {u"\uFFFD", 2},     {u"\U0001F600", 1}, {u"\U00020000", 2},   {u"\U0010FFFD", 2},
        {u"\U0010FFFF", 1}, {u"a\xD800", 2},    {u"\u304B\u3099", 2},
    };
    for (const auto& [text, width] : cases)
        EXPECT_EQ(MyGetCFStringTextByteSize(text), width) << platform::toUtf8(text);
}

TEST(DisplayWidth, FindsTheComposedCharacterAtAnIndex)
{
    // Five units: a at 0, a surrogate pair at 1 and 2, its combining mark at 3, b at 4. So the
    // character at index 1 spans three units, and index 9 lies past the end and yields code zero.
    constexpr StringView text = u"a\U00020000\u0301b";
    EXPECT_EQ(UCFindComposedCharAtIndex(text, 1).code, U'\U00020000');
    EXPECT_EQ(UCFindComposedCharAtIndex(text, 1).units.size(), 3U);
    EXPECT_EQ(UCFindComposedCharAtIndex(text, 9).code, U'\0');
}

TEST(DisplayText, SpellsIndentsAndAbridges)
{
    EXPECT_EQ(UCCreateCFStringFrom32BitCode(0x3042), u"\u3042");
    EXPECT_EQ(UCCreateCFStringFrom32BitCode(0x2A6D6), u"\U0002A6D6");
    EXPECT_EQ(UCCreateCFStringFrom32BitCode(0), u"");

    EXPECT_EQ(MyCopyCFStringWithIndent(u"100%", 2, true), u"  100%:");
    EXPECT_EQ(MyCopyCFStringWithIndent(u"Tray", -3, false), u"Tray");
    EXPECT_EQ(MyCopyCFStringWithIndent(u"", 2, true), std::nullopt);

    // The limit counts the units kept, not the result: with 4, four digits stay and three dots
    // follow, seven units in all. A text of exactly the limit is left alone.
    std::optional<String> text = u"0123456789";
    EXPECT_EQ(MyCFStringAbridge(text, 0), kBadArgument);
    EXPECT_EQ(MyCFStringAbridge(text, 10), kNoError);
    EXPECT_EQ(text, u"0123456789");
    EXPECT_EQ(MyCFStringAbridge(text, 4), kNoError);
    EXPECT_EQ(text, u"0123...");
}

TEST(Utf8, TakesOnlyWellFormedSequences)
{
    // A length of 0 means that no well-formed sequence starts the bytes. The sv suffix keeps the
    // leading NUL, which a plain literal would take as its end.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"A", 1},
        {"\xDF\xBF", 2},
        {"\xEF\xBF\xBF", 3},
        {"\xF4\x8F\xBF\xBF", 4},
        {"", 0},
        {"\0A"sv, 0},
        {"\xC1\xBF", 0},         // overlong
        {"\xE0\x9F\xBF", 0},     // overlong
        {"\xF0\x8F\xBF\xBF", 0}, // overlong
        {"\xED\xA0\x80", 0},     // a surrogate
        {"\xF4\x90\x80\x80", 0}, // beyond U+10FFFF
        {"\xE3\x81", 0},         // cut short
        {"\xE3\x81Z", 0},
    };
    for (const auto& [bytes, length] : cases)
        EXPECT_EQ(GetUTF8OneCharNum(bytes), length) << testing::PrintToString(bytes);
}

TEST(Utf8, MeasuresAndCopiesTheWellFormedStart)
{
    // Two characters in three bytes come before the stray 0xFF. The number given to isUTF8 counts
    // characters: 2 passes and 3 fails, though the first three bytes are whole.
    constexpr std::string_view bytes = "a\xC3\xA9\xFFz";
    EXPECT_EQ(UTF8len(bytes), 2U);
    EXPECT_EQ(GetUTF8CharNum(bytes), 3U);
    EXPECT_TRUE(isUTF8(bytes, 2));
    EXPECT_FALSE(isUTF8(bytes, 3));
    EXPECT_FALSE(isUTF8(bytes, 0));

    EXPECT_TRUE(CheckUTF8CFString(u"a\U0001F600"));
    EXPECT_FALSE(CheckUTF8CFString(u"a\xD800z"));
    // The size must exceed the bytes produced: three bytes come out with a size of 4 but are
    // refused with 3. An unpaired surrogate ends the copy early.
    EXPECT_EQ(GetUTF8String(u"a\u00E9\xDC00z", 4), "a\xC3\xA9");
    EXPECT_EQ(GetUTF8String(u"a\u00E9", 3), std::nullopt);
}
