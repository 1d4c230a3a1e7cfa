#include "folioset/lists/Proposals.h"

#include "core/ppd/Session.h"
#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace folioset {
namespace {

CSTRule Proposing(StringView option, StringView choice)
{
    return {.Change = {String(option), String(choice)}};
}

struct ProposalsTest : testing::Test {
    ProposalsTest()
    {
        dialog.start();
        context.printSession = dialog.session();
    }

    test::ScratchPrinter printer;
    test::DialogFixture dialog{printer.createJob(), test::fixturePlugIn()};
    FoliosetPluginContext context;

    const std::vector<CSTRule> rules{
        Proposing(key::kPrintType, u"Single"),   Proposing(key::kStapleSet, u"Off"),
        Proposing(key::kPunchOption, u"3holes"), Proposing(key::kPrintType, u"Single"),
        Proposing(u"Unknown", u"Unknown"),       Proposing(key::kInputSlot, u"Tray1"),
    };
    FoliosetRow row{.conflict = true,
                    .changeRules = {0, 1, 2, 3, 4, 99},
                    .printTypeText = u"Blank sheet",
                    .printType = u"Blank",
                    .inputSlot = u"Tray2"};
};

TEST_F(ProposalsTest, EachDifferentChangeHasOneLine)
{
    const String text =
        DescribeProposals(u"Heading", ProposalsFor(row, rules), GetPPDReference(dialog.session()));
    EXPECT_EQ(
        platform::toUtf8(text),
        "Heading\n\n[Print type] Blank sheet => One-sided\n[Staple]  => Off\n[Holes]  => 3 holes\n[]  => ");
}

TEST_F(ProposalsTest, TheyReplaceWhatTheRowAndItsListHold)
{
    context.currentEntry().punchOption = u"2holes";
    ApplyProposals(ProposalsFor(row, rules), row, context);

    EXPECT_FALSE(row.conflict);
    EXPECT_EQ(row.printType, u"Single");
    EXPECT_EQ(row.printTypeText, u"One-sided");
    EXPECT_EQ(row.inputSlot, u"Tray2");
    EXPECT_FALSE(row.staple);
    EXPECT_EQ(context.currentEntry().punchOption, u"3holes");
    EXPECT_EQ(dialog.ticket()[key::kPunchOption], Value(u"3holes"));
}

} // namespace
} // namespace folioset
