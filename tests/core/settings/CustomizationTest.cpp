/*
 * Checks the getters for a printer's customization list: timeouts, custom papers and text length
 * limits. The fixture writes values into the list of a scratch printer after the dialog has
 * started, and the getters must answer from the changed list. Bad or missing entries are expected
 * to give a default, a zero or an error status, depending on the getter.
 */
#include "core/settings/Customization.h"

#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace core;
using namespace std::chrono_literals;

// The order of the members matters: the dialog needs a job of the printer, and the session comes
// from the dialog. The dialog is started only after all three exist.
struct Customization : testing::Test {
    Customization() { dialog.start(); }

    void set(const std::vector<StringView>& keys, const Value& value) const
    {
        printer.setInList(ScratchPrinter::kCustomization, keys, value);
    }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    PrintSession session = dialog.session();
};

TEST_F(Customization, TimeoutsAreConvertedSaturatedOrDefaulted)
{
    // One millisecond value feeds both timeouts. SNMP is capped at INT32_MAX microseconds, so
    // 3,000,000 ms, which is 3,000,000,000 us, comes back as 2,147,483,647. Bonjour drops part
    // seconds, 1999 ms giving 1 s, and is capped at INT32_MAX milliseconds. Text and missing
    // values give the defaults of 250 ms and 1 s.
    const struct {
        Value milliseconds;
        std::chrono::microseconds snmp;
        std::chrono::seconds bonjour;
    } cases[] = {
        {0, 0us, 0s},
        {999, 999ms, 0s},
        {1999, 1999ms, 1s},
        {3'000'000, 2'147'483'647us, 3000s},
        {INT64_MAX, 2'147'483'647us, 2'147'483s},
        {u"500", 250ms, 1s},
        {Value(), 250ms, 1s},
    };
    for (const auto& [milliseconds, snmp, bonjour] : cases) {
        set({u"Timeout", u"SNMP", u"MilliSecond"}, milliseconds);
        set({u"Timeout", u"Bonjour", u"MilliSecond"}, milliseconds);
        // Bare counts are compared, so the getters must also answer in these units.
        EXPECT_EQ(GetSnmpTimeoutArgument(session).count(), snmp.count());
        EXPECT_EQ(GetBonjorTimeoutArgument(session).count(), bonjour.count());
    }

    set({u"Timeout", u"SNMP", u"Count"}, 7);
    EXPECT_EQ(GetSnmpTimeoutCountArgument(session), 7);
    // Without a session there is no list to read, and the default of 3 is returned.
    EXPECT_EQ(GetSnmpTimeoutCountArgument({}), 3);
}

TEST_F(Customization, CustomPapersKeepTheirPlacesWhateverTheyLack)
{
    set({u"CustomPaper"},
        Dictionary{
            {u"option", Array{u"Bare", 5, u"Card"}},
            {u"Card",
             Dictionary{
                 {u"MinWidth", u"10pt"}, {u"MaxWidth", 20}, {u"MaxHeight", u"40"}, {u"Priority", u"2"}}},
        });
    const CustomPaperList list = CreateCustomPaperListArgument(session).value();
    // The 5 in the option list is no name, but it still takes a place, so that Card keeps index 2.
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].name, u"Bare");
    EXPECT_FALSE(list[1].name);
    // Sizes are read from text up to the first non-digit, so 10pt gives 10. MaxWidth is stored as
    // a number instead of text and gives 0, like the missing MinHeight.
    const CustomPaperEntry& card = list[2];
    EXPECT_EQ(std::tie(card.MinWidth, card.MaxWidth, card.MinHeight, card.MaxHeight, card.Priority),
              std::tuple(10, 0, 0, 40, 2));

    set({u"CustomPaper"}, Array());
    EXPECT_EQ(CreateCustomPaperListArgument(session).status(), kFailed);
}

TEST_F(Customization, EachPlugInReadsItsOwnEntry)
{
    const TextLengthLimits limits = GetCustomInfoTextLength(session, u"ListEdit", u"FL-ListName").value();
    EXPECT_EQ(limits.minimum, 1);
    EXPECT_EQ(limits.maximum, 30);

    // Same printer and same list, but a plug-in of another name, for which no limits are found.
    DialogFixture cover(printer.createJob(), fixturePlugIn({}, u"Cover"));
    cover.start();
    EXPECT_EQ(GetCustomInfoTextLength(cover.session(), u"ListEdit", u"FL-ListName").status(), kBadArgument);
}

} // namespace
} // namespace test
