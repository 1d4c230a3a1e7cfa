#include "core/util/Lookups.h"
#include "core/util/ProductName.h"
#include "core/util/Strings.h"
#include "core/util/System.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(Lookups, AValueOfAnotherTypeCountsAsAbsent)
{
    const Dictionary dictionary{{u"Number", 1}, {u"List", Array{u"first"}}};
    EXPECT_EQ(Int32At(dictionary, u"Number"), 1);
    EXPECT_FALSE(BooleanAt(dictionary, u"Number"));
    EXPECT_FALSE(StringAt(dictionary[u"List"], u"first"));
    EXPECT_TRUE(CFDictionaryGetValueWithType(dictionary, u"Number", TypeCode{7}));

    const Value& list = dictionary[u"List"];
    EXPECT_TRUE(CFArrayGetValueAtIndexWithType(list, 0, TypeCode::Any));
    EXPECT_FALSE(CFArrayGetValueAtIndexWithType(list, 0, TypeCode::Number));
    EXPECT_FALSE(CFArrayGetValueAtIndexWithType(list, -1, TypeCode::Any));
    EXPECT_FALSE(CFArrayGetValueAtIndexWithType(list, 1, TypeCode::Any));
}

TEST(Strings, MissingTextsEqualNothing)
{
    EXPECT_TRUE(CFStringEqualTo(u"Éa", u"éA"));
    EXPECT_FALSE(CFStringEqualTo(u"a", u"A", Case::Exact));
    EXPECT_FALSE(CFStringEqualTo(std::nullopt, std::nullopt));
}

TEST(Strings, NumbersEndAtTheFirstOtherCharacterAndSaturate)
{
    const std::pair<const char*, std::int32_t> cases[] = {
        {"12ab", 12},
        {"-5", -5},
        {"--5", 0},
        {"", 0},
        {" 1", 0},
        {"2147483648", INT32_MAX},
        {"-99999999999999999999999", INT32_MIN},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(str2num(text), number) << text;
}

TEST(Strings, HexadecimalIsUpperCaseOnly)
{
    const platform::Data bytes{0x0A, 0xFF};
    EXPECT_EQ(VQCStringEncode(bytes), "0AFF");
    EXPECT_EQ(VQCStringDecode("0AFF"), bytes);
    EXPECT_NE(VQCStringDecode("0aff"), bytes);
    EXPECT_TRUE(VQCStringDecode("0AF").empty());
}

TEST(ProductName, IsWhatTheOuterParenthesesHold)
{
    const std::pair<std::string, StringView> cases[] = {
        {"(corvane (A))", u"corvane (A)"},
        {"bare", u"bare"},
        {"(open", u"open"},
        {"shut)", u"shut"},
        {")(", u""},
    };
    for (auto [product, name] : cases) {
        const ppd_file_t ppd{.product = product.data()};
        EXPECT_EQ(CreateProductNameCFStringFromPPD(&ppd), name) << product;
    }
}

TEST(Logging, WritesInTheSystemsEncodingWithoutALineEnd)
{
    testing::internal::CaptureStderr();
    Logging("é %@ 表 %d", {u"text", 5});
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "\x8E text ? 5");
}

} // namespace
} // namespace core
