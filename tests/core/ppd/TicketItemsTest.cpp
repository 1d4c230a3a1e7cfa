/*
 * Checks the getters that read layout, border, paper and resolution out of a job's print settings
 * and page format. Each test changes the tickets of the fixture's session and then asks the
 * getters again, so the answers follow the ticket at the time of the call. Failure is reported
 * through a status, and the tests tell apart a missing ticket, a missing item and an item of the
 * wrong type.
 */
#include "core/ppd/TicketItems.h"

#include "platform/foundation/System.h"
#include "tests/core/ppd/JobFixture.h"

namespace test {
namespace {

using namespace core;
using namespace platform::ticket_key;
using platform::kTicketItemMistyped;
using platform::kTicketItemNotFound;

using TicketItems = JobFixture;

TEST_F(TicketItems, ASessionWithoutUsableDataHasNoTicketAndNoPpd)
{
    // Nothing, text, a number and arbitrary bytes all count as no ticket. GetNupFaces carries a
    // value beside its status, so a caller that ignores the failure still gets one page per sheet.
    for (const Value& data : Array{Value(), u"text", -1, platform::Data{1, 2}}) {
        session().setData(kPrintSettingsTicket, data);
        session().setData(kPpdReference, data);
        EXPECT_FALSE(GetPPDDict(session()));
        EXPECT_FALSE(GetPPDReference(session()));
        EXPECT_EQ(GetNupFaces(session()).value, 1);
        EXPECT_EQ(GetNupFaces(session()).status, kNoTicket);
        EXPECT_EQ(GetBorderType(session()).status(), kNoTicket);
        EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(session(), kCopies).status(), kNoTicket);
    }
}

TEST_F(TicketItems, PagesPerSheet)
{
    // The result is rows times columns, and 1 when the layout is off. A missing count stands for
    // 1, but just missing columns are reported as a failure: 2 rows without columns give 2 and not
    // ok, 3 columns without rows give 3 and ok. The product 2^30 * 4 does not fit and is held at
    // INT32_MAX.
    const struct {
        Value on;
        Value rows;
        Value columns;
        std::int32_t pages;
        bool ok;
    } cases[] = {
        {true, 2, 3, 6, true},        {false, 2, 3, 1, true},      {Value(), 2, 3, 1, false},
        {true, 2, Value(), 2, false}, {true, Value(), 3, 3, true}, {true, 1 << 30, 4, INT32_MAX, true},
    };
    for (const auto& [on, rows, columns, pages, ok] : cases) {
        settings().set(kLayoutNUp, on);
        settings().set(kLayoutRows, rows);
        settings().set(kLayoutColumns, columns);
        EXPECT_EQ(GetNupFaces(session()).value, pages);
        EXPECT_EQ(GetNupFaces(session()).ok(), ok) << pages;
    }
}

TEST_F(TicketItems, TheBorderTypeCountsOnlyWhileBordersAreOn)
{
    apply(u"page-border", u"double");
    EXPECT_EQ(GetBorderType(session()).value(), 2);
    // The type stays in the ticket, yet it must no longer be reported once the border flag is off.
    settings().set(kBorder, false);
    EXPECT_EQ(GetBorderType(session()).status(), kFailed);
}

TEST_F(TicketItems, RectanglesAreScaledByTheHorizontalResolution)
{
    // Lengths are divided by resolution / 72. At 144 that is 2, so 842 by 595 becomes 421 by
    // 297.5.
    pageFormat().set(kHorizontalResolution, 144.0);
    EXPECT_EQ(GetDocumentPaperRect(session()).value(), (PaperRect{0, 0, 421, 297.5}));
    EXPECT_EQ(GetDestinationPaperSize(session()).value(), (PaperRect{0, 0, 421, 297.5}));
    EXPECT_EQ(GetDocumentResolution(session(), false).value(), 72);

    // Zero, a negative number and text cannot serve as a divisor, so the rectangle comes back
    // unscaled.
    for (const Value& unusable : Array{0, -72, u"144"}) {
        pageFormat().set(kHorizontalResolution, unusable);
        EXPECT_EQ(GetDocumentPaperRect(session()).value(), (PaperRect{0, 0, 842, 595}));
    }
    EXPECT_EQ(GetDocumentResolution(session(), true).status(), kNoTicket);
}

TEST_F(TicketItems, TheDestinationPaper)
{
    // An option given without a value counts as switched on.
    apply(u"fit-to-page", u"");
    EXPECT_TRUE(IsDocumentUseFitToPage(session()));
    EXPECT_EQ(GetDestinationPaperName(session()).value(), u"A4");

    // The nested ticket shares its contents with the settings: names set through it are seen by
    // the getters without storing it back.
    const platform::Ticket paper = settings().nested(kPaperInfoTicket).value();
    paper.set(kPaperName, 4);
    EXPECT_EQ(GetDestinationPaperName(session()).status(), kTicketItemMistyped);
    paper.set(kPaperName, Value());
    EXPECT_EQ(GetDestinationPaperName(session()).status(), kTicketItemNotFound);

    // Under this version scaling to a destination is not offered, and the name getter succeeds
    // although the paper name was removed just above.
    platform::setSystemVersion(0x1039);
    EXPECT_FALSE(IsDocumentUseFitToPage(session()));
    EXPECT_FALSE(GetDestinationPaperSize(session()));
    EXPECT_EQ(GetDestinationPaperName(session()).status(), kNoError);
}

TEST_F(TicketItems, AnyItemCanBeReadAsANumber)
{
    // A flag reads as 0 or 1. An item has to be asked for in the ticket that holds it, so the
    // orientation is not found in the print settings, and a dictionary has no number to give.
    EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(session(), kCopyCollate).value(), 1);
    EXPECT_EQ(PDECustomGetJobTicketSInt32DictPMPageFormatRef(session(), kOrientation).value(), kPortrait);
    EXPECT_FALSE(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(session(), kOrientation));
    EXPECT_FALSE(PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(session(), kPpdDictionary));

    EXPECT_EQ(bGetPMTicketDefault(kLayoutColumns), 1);
    // Defaults are looked up by the exact key, so a lower-case spelling finds none.
    EXPECT_FALSE(bGetPMTicketDefault(u"com.apple.print.PrintSettings.pmlayoutcolumns"));
    EXPECT_FALSE(bGetPMTicketDefault(u""));
}

} // namespace
} // namespace test
