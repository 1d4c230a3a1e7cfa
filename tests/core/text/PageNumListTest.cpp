/*
 * Exercises page ranges typed as text: parsing into a sorted, joined list, writing that list back
 * in short or full form, refusing bad input, and filtering single keys while the user types. A
 * successful parse gives a list and no message; a refused one gives a code and a message but no
 * list. The key filter works on text that may still be incomplete, so it is tested apart from the
 * parser.
 */
#include "core/text/PageNumList.h"

#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

using namespace core;
using platform::toUtf8;

TEST(PageNumList, SortsAndJoinsRanges)
{
    // Ranges that touch are joined, so 1-3 and 4-6 become 1-6, but 1-3 and 5-6 stay apart because
    // page 4 is missing. Reversed ends are swapped and leading zeros are dropped.
    const std::pair<StringView, StringView> cases[] = {
        {u"1-3,5", u"1-3,5"}, {u"5-3", u"3-5"},     {u"1-3,4-6", u"1-6"}, {u"1-3,5-6", u"1-3,5-6"},
        {u"6,1-2", u"1-2,6"}, {u"3,1,2,4", u"1-4"}, {u"0007-7", u"7"},    {u"9999,1-9998", u"1-9999"},
    };
    for (const auto& [text, packed] : cases) {
        const PageNumResult result = PageNumListCreate(text, nullptr);
        ASSERT_TRUE(result.list) << toUtf8(text);
        EXPECT_EQ(PageNumListCreatePackagedString(*result.list), packed);
        EXPECT_EQ(result.error, PageNumError::None);
        EXPECT_FALSE(result.message);
    }
}

TEST(PageNumList, ListsEveryPage)
{
    const auto extended = PageNumListCreateExtendedString({{1, 3}, {5, 5}});
    ASSERT_TRUE(extended);
    EXPECT_EQ(extended->text, u"1,2,3,5");
    EXPECT_EQ(extended->pages.size(), 4U);
    // An empty list has no text form in either spelling, so both calls return nothing rather than
    // an empty string.
    EXPECT_FALSE(PageNumListCreateExtendedString({}));
    EXPECT_FALSE(PageNumListCreatePackagedString({}));
}

TEST(PageNumList, RefusesWithACodeAndAMessageToActOn)
{
    const test::ScratchPrinter printer;
    const test::DialogFixture dialog(printer.createJob(), test::fixturePlugIn());

    const TextInfo chapter{.type = TextType::Chapter, .MaxPageCount = 5};
    const TextInfo pages{.type = TextType::PageNum, .MaxPageCount = 5};
    constexpr const char* range = "from 1 to 9999";
    // Where several faults meet, the expected code fixes which is reported. "0-10000," gives -5,
    // not -4 for the large number or -1 for the trailing comma. With the chapter rule, 1-3,1-3
    // counts 3 + 3 = 6 pages and gives -6 before its overlap is considered. Overlap messages list
    // each shared page once, in order: five are spelled out in full, and dots replace those after
    // the fifth.
    const struct {
        StringView text;
        int code;
        const char* message;
        const TextInfo* rule = nullptr;
    } cases[] = {
        {u"", -2, "for example 1-3,5"},
        {u"1,,2", -1, range},
        {u",", -1, range},
        {u"1-", -1, range},
        {u"-1", -1, range},
        {u"1-2-3", -1, range},
        {u"10000", -4, range},
        {u"0", -5, range},
        {u"x", -5, range},
        {u"+1", -5, range},
        {u" 5", -5, range},
        {u"1- 3", -5, range},
        {u"+1-3, 5", -5, range},
        {u"0-10000,", -5, range},
        {u"1-5,3-8", -7, ": 3,4,5$"},
        {u"1-10,2-9", -7, R"(: 2,3,4,5,6,\.\.\.$)"},
        {u"8-12,1-20,9,10", -7, ": 8,9,10,11,12$"},
        {u"1-6", -6, "at most 5", &chapter},
        {u"1-3,1-3", -6, "at most 5", &chapter},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(toUtf8(refused.text));
        const PageNumResult result = PageNumListCreate(refused.text, refused.rule);
        EXPECT_FALSE(result.list);
        EXPECT_EQ(static_cast<int>(result.error), refused.code);
        EXPECT_THAT(toUtf8(result.message.value_or(u"")), testing::ContainsRegex(refused.message));
    }
    // The limit is inclusive, so five pages pass with a maximum of 5. The PageNum type does not
    // apply MaxPageCount, so six pages pass there.
    EXPECT_TRUE(PageNumListCreate(u"1-5", &chapter).list);
    EXPECT_TRUE(PageNumListCreate(u"1-6", &pages).list);
}

TEST(PageNumList, KeyFilterLooksAtBothSidesOfTheCaret)
{
    // The text with "|" for the caret, and which of the keys 0 1 , - x it takes there.
    const std::pair<StringView, StringView> cases[] = {
        {u"|", u"1"},
        {u"|12", u"1"},
        {u"1|", u"01,-"},
        {u"1,|", u"1"},
        {u"1-|", u"1"},
        {u"1-2|", u"01,"},
        {u"1-2,3|", u"01,-"},
        {u"1234|", u",-"},
        {u"12|34", u",-"},
        {u"|1234", u""},
        {u"1234-1|23,4567", u"01,"},
    };
    for (const auto& [marked, expected] : cases) {
        // The marker's index is also the caret position once the marker has been erased.
        const std::size_t caret = marked.find(u'|');
        const String text = String(marked).erase(caret, 1);
        String taken;
        // Accepted keys are collected in this order, so the expected strings must list them in the
        // same order.
        for (const char16_t key : StringView(u"01,-x")) {
            if (PageNumKeyFilterEx(key, {.type = TextType::PageNum}, text, caret))
                taken += key;
        }
        EXPECT_EQ(toUtf8(taken), toUtf8(expected)) << toUtf8(marked);
    }
}
