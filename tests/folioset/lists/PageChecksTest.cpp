#include "folioset/lists/PageChecks.h"

#include <gtest/gtest.h>

namespace folioset {
namespace {

const TextInfo kRule{.type = TextType::PageNum};

TEST(PageChecks, OnlyABlankAndAPrintedSheetMayShareAPage)
{
    struct Case {
        std::optional<String> body, other, checked;
        bool passes;
    };
    const Case cases[] = {
        {u"Single", u"Single", u"Blank", true}, {u"Single", u"blank", u"DOUBLE", true},
        {u"Double", u"Same", u"Blank", true},   {u"Single", u"Blank", u"Blank", false},
        {u"Single", u"Same", u"Double", false}, {u"Booklet", u"Same", u"Blank", false},
        {u"Booklet", u"Blank", u"Same", false}, {u"Single", u"Blank", std::nullopt, false},
    };
    for (const Case& each : cases) {
        const RowBuffer rows{
            {.startPage = kBodyStartPage, .pageText = u"Body", .printType = each.body},
            {.startPage = 3, .pageText = u"3", .printType = each.other},
            {.startPage = kNewRowPage, .pageText = u"", .printType = each.checked},
            {.startPage = kNewRowPage, .pageText = u"9,2-3,4", .printType = each.checked},
            {.startPage = kBodyEndPage, .pageText = u"Body"},
        };
        EXPECT_EQ(CheckRowPages(rows, 4, &kRule).packagedText,
                  each.passes ? std::optional<String>(u"2-4,9") : std::nullopt)
            << "case " << &each - cases;
    }
}

TEST(PageChecks, WithoutARuleNothingPassesAndNothingIsSaid)
{
    const PageCheck check = CheckRowPages({{.startPage = 1, .pageText = u"1"}}, 1, nullptr);
    EXPECT_FALSE(check.packagedText || check.message);
}

} // namespace
} // namespace folioset
