/*
 * Checks which copies of a Value share their containers, and how numbers convert.
 */
#include "platform/foundation/Value.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {
namespace {

using namespace platform;

TEST(Value, CopiesShareContainersAndDeepCopiesDoNot)
{
    const Dictionary row{{u"page", 1}};
    const Value original = Dictionary{{u"rows", Array{row}}};
    const Value shared = *original.dictionary();
    const Value separate = original.deepCopy();
    EXPECT_EQ(separate, original);

    // The row is const, yet it can be changed because it refers to shared storage. The change
    // shows through original and shared, but not in the deep copy made earlier.
    row.set(u"page", 2);
    EXPECT_EQ(shared, original);
    EXPECT_NE(separate, original);

    row.set(u"page", Value());
    EXPECT_TRUE(row.empty());
}

TEST(Value, NumbersConvertWithinTheirRangeAndBooleansAreNoNumbers)
{
    EXPECT_EQ(Value(-2.9).integer(), -2);
    EXPECT_EQ(Value(1e300).integer(), INT64_MAX);
    EXPECT_EQ(Value(-HUGE_VAL).integer(), INT64_MIN);
    EXPECT_EQ(Value(std::nan("")).integer(), 0);
    // Here the low 32 bits are kept, whereas integer() above saturates.
    EXPECT_EQ(Value(0xFFFFFFFFU).int32(), -1);
    EXPECT_EQ(Value(72), Value(72.0));
    EXPECT_FALSE(Value(true).integer());
    EXPECT_FALSE(Value(1).boolean());
}

} // namespace
} // namespace test
