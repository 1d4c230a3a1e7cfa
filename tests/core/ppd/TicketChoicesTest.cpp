/*
 * Exercises how the PPD choices of a job are read, written and filled in, and how a long value is
 * cut into numbered pieces. The fixture tests work on one job, whose choice dictionary and PPD
 * marks should change together when a choice is set, so both are looked at after a call. The tests
 * of divided values need no job: they pass a bare dictionary and compare its entries afterwards.
 */
#include "core/ppd/TicketChoices.h"

#include "tests/core/ppd/JobFixture.h"
#include "tests/support/FixturePlugIn.h"

namespace test {
namespace {

using namespace core;

using TicketChoices = JobFixture;

TEST_F(TicketChoices, ATraysMediaTypeFallsBackToTheTrayList)
{
    DialogFixture dialog(std::move(m_job), fixturePlugIn());
    dialog.start();
    // The key is asked for in lower case and still finds the tray, so its spelling need not match
    // in case.
    EXPECT_EQ(PDECustomGetJobTicketPPDDict(dialog.session(), u"mediatype-Tray2"), u"Cardstock");
    EXPECT_FALSE(PDECustomGetJobTicketPPDDict(dialog.session(), u"MediaType-Tray9"));

    // A number under the key hides the tray list. The text getter answers nothing instead of
    // falling back to Cardstock, while the Root getter hands out the raw 7.
    dialog.ticket().set(u"MediaType-Tray2", 7);
    EXPECT_FALSE(PDECustomGetJobTicketPPDDict(dialog.session(), u"MediaType-Tray2"));
    EXPECT_EQ(PDECustomGetJobTicketPPDDictRoot(dialog.session(), u"MediaType-Tray2").value(), Value(7));
}

TEST_F(TicketChoices, SettingWritesAndMarksButNeedsAPpd)
{
    EXPECT_EQ(PDECustomSetJobTicketPPDDict(session(), u"Fold", u"TriFold"), kNoError);
    // This choice reaches the ticket with kNoError, but the PPD keeps the mark of the call before,
    // TriFold.
    EXPECT_EQ(PDECustomSetJobTicketPPDDict(session(), u"Fold", u"表紙"), kNoError);
    EXPECT_EQ(choices()[u"Fold"].string(), u"表紙");
    EXPECT_TRUE(ppdIsMarked(ppd(), "Fold", "TriFold"));

    const auto option = CreatePPDUIOption(ppd(), "Fold");
    UpdateTicketWithPPDOption(session(), option.get(), 0);
    // The item count is one past the last index. The call must change nothing, so the None written
    // through index 0 remains.
    UpdateTicketWithPPDOption(session(), option.get(), PPDUIOptionGetItemCount(option.get()));
    EXPECT_EQ(choices()[u"Fold"].string(), u"None");
    EXPECT_TRUE(ppdIsMarked(ppd(), "Fold", "None"));

    // Without a PPD reference the setter still returns kNoError but leaves the ticket at None. An
    // empty session is what makes it fail.
    session().setData(platform::ticket_key::kPpdReference, Value());
    EXPECT_EQ(PDECustomSetJobTicketPPDDict(session(), u"Fold", u"Stitch"), kNoError);
    EXPECT_EQ(choices()[u"Fold"].string(), u"None");
    EXPECT_EQ(PDECustomSetJobTicketPPDDict({}, u"Fold", u"Stitch"), kFailed);
}

TEST_F(TicketChoices, InstalledOptionsOnlyFillTheGaps)
{
    // Finisher has a ticket value, which must survive. ExtraTrays has just a PPD mark, which must
    // be copied to the ticket.
    choices().set(u"Finisher", u"Stapler");
    ppdMarkOption(ppd(), "ExtraTrays", "None");
    EXPECT_EQ(PDECustomSetJobTicketPPDDictInstallOption(session()), kNoError);
    EXPECT_EQ(choices()[u"Finisher"].string(), u"Stapler");
    EXPECT_EQ(choices()[u"ExtraTrays"].string(), u"None");
    EXPECT_EQ(choices()[u"VQPunchUnit"].string(), u"MultiHole");
}

Dictionary piecesOf(const String& value)
{
    const Dictionary pieces;
    MyTicketSetDivideValueArgumet(pieces, u"K", value);
    return pieces;
}

TEST(DividedValues, AreCutByTheirBytesBetweenCharacters)
{
    EXPECT_TRUE(piecesOf(String(255, u'a')).empty());
    EXPECT_EQ(piecesOf(String(256, u'a')), (Dictionary{{u"K#01", String(255, u'a')}, {u"K#02", u"a"}}));
    // The character takes three bytes in UTF-8: 1 + 84 * 3 = 253, and one more would make 256. The
    // cut therefore comes at 253 bytes, not in the middle of a character, and six are left over.
    EXPECT_EQ(piecesOf(u"a" + String(90, u'紙')),
              (Dictionary{{u"K#01", u"a" + String(84, u'紙')}, {u"K#02", String(6, u'紙')}}));

    // Eight full pieces and eight letters make 8 * 255 + 8 = 2048 bytes; the rest of the 5000 is
    // dropped.
    const Dictionary longest = piecesOf(String(5000, u'a'));
    EXPECT_EQ(longest.size(), 9U);
    EXPECT_EQ(longest[u"K#09"].string(), String(8, u'a'));
}

TEST(DividedValues, ClearingSparesOtherKeys)
{
    const Dictionary entries{{u"Key", 0}, {u"Key#01", 1}, {u"Key#02", 2}, {u"OtherKey#01", 3}};
    // The plain key stays, as does a numbered key that merely ends in the same text.
    MyTicketClearDivideValueArgumet(entries, u"Key");
    EXPECT_EQ(entries, (Dictionary{{u"Key", 0}, {u"OtherKey#01", 3}}));
}

} // namespace
} // namespace test
