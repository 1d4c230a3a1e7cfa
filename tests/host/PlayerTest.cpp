/*
 * Plays scenarios written as text against print dialogs whose panes come from copies of the
 * recorder bundle. One long scenario has to run to the print, through both panes, the summary, the
 * editor and the alerts. The others each stop at a step, and the StepFailure that play returns is
 * compared by line and message. The controls named "Test" and their ids come from the recorder's
 * window definitions, so the two have to change together.
 */
#include "host/scenario/Player.h"

#include "tests/host/RecorderFixture.h"

namespace test {
namespace {

using namespace host;
using PlayerTest = RecorderFixture;

TEST_F(PlayerTest, PlaysInsideModalLoopsAndOnTheControlThatIsShowing)
{
    install("A");
    install("B");
    const auto dialog = createDialog();
    // Test 1 is ticked in pane B only, and pane A shows it off, since each copy has its own
    // controls. That tick makes the recorder ask before printing: the first print is answered with
    // cancel and leaves the dialog open, the second with ok. Backspace turns "one # two" into "one
    // # tw", so a # inside a step starts no comment. Each pane adds three summary rows, a heading
    // and two titles, so row 6 is the last.
    const auto failure = play(R"(# Both panes have the same controls.
        pane B
        click Test 1   # ask before printing
        expect text Test 1 on
        choose Test 5 Blank sheet
        expect text Test 5 Blank sheet
        expect enabled Test 5 Plain
        expect disabled Test 5 Tab
        expect refused Test 5 Tab
        expect text Test 5 Blank sheet
        pane A
        expect text Test 1 off
        expect disabled Test 3
        expect hidden Test 4

        click Test 2
        type Test 10 one # two
        key Backspace
        click Test 11
        expect alert Really? Think
        alert ok
        expect text Test 10 one # tw
        type Test 10
        expect text Test 10
        key Return

        pane Summary
        expect text pdlg 6 A pane; Colour | Blue; Without value; B pane; Colour | Blue; Without value
        select pdlg 6 6
        print
        alert cancel
        expect visible pdlg 1
        print
        alert ok
        expect ticket PageSize A4
        expect no-ticket Unheard)",
                              *dialog);
    // The message is evaluated only when the expectation fails, which is when there is a failure
    // to read.
    EXPECT_FALSE(failure) << failure->line << ": " << failure->message;
    EXPECT_EQ(dialog->outcome(), PrintDialog::Outcome::Printed);
}

TEST_F(PlayerTest, StopsAtTheFirstFailureAndLeavesNoModalWindow)
{
    const struct {
        const char* scenario;
        int line;
        const char* message;
    } cases[] = {
        {"\n# comment\njump\nprint", 3, "jump: there is no such step"},
        {"click Test", 1, "the id is missing"},
        {"click Test 2x", 1, "not a number"},
        {"click Tests 2", 1, "not a signature"},
        {"print now", 1, "too much"},
        {"key F1", 1, "no such key"},
        {"pane Z", 1, "not there"},
        {"click Test 9", 1, "no such control"},
        {"click Test 3\nclick Test 9", 1, "disabled"},
        {"click Test 4", 1, "hidden"},
        {"choose Test 5 Blank", 1, "choice is missing"},
        {"type Test 1 text", 1, "takes no text"},
        {"pane Summary\nselect pdlg 6 4", 2, "no such row"},
        {"expect text Test 5 Plai", 1, "shows \"Plain\""},
        {"expect enabled Test 3", 1, "is disabled"},
        {"expect enabled Test 5 Tab", 1, "the item is disabled"},
        {"expect disabled Test 5 Plain", 1, "is enabled"},
        {"expect disabled Test 5 Tabs", 1, "no such item"},
        {"expect enabled Test 1 On", 1, "has no items"},
        {"expect refused Test 5 Blank sheet", 1, "was chosen"},
        {"expect refused Test 4 Tab", 1, "hidden"},
        {"expect hidden Test 3", 1, "is visible"},
        {"expect ticket PageSize A3", 1, "has \"A4\""},
        {"expect ticket Unheard", 1, "no such key"},
        {"expect no-ticket PageSize", 1, "has \"A4\""},
        {"expect alert", 1, "no alert"},
        {"alert ok", 1, "no alert"},
        {"screenshot /no/such/folder/a.png", 1, "cannot be written"},
        {"cancel\nprint", 2, "has closed"},
        {"click Test 2\nprint", 2, "in the way"},
        {"click Test 2\ntype Test 10 text", 2, "\"Editor\" was left open"},
        {"click Test 2\nclick Test 11", 2, "nobody answered"},
        {"click Test 2\nclick Test 11\nkey Return\nprint", 3, "nobody answered"},
        {"click Test 2\nclick Test 11\nexpect alert Surely\nalert ok", 3, "says \"Really?"},
        {"click Test 1\nprint", 2, "nobody answered"},
    };
    install("A");
    for (const auto& [scenario, line, message] : cases) {
        SCOPED_TRACE(scenario);
        // A new dialog for each case, so that a ticked box or an open editor of one case cannot
        // disturb the next.
        const auto dialog = createDialog();
        // A scenario that unexpectedly plays through is compared as a default StepFailure, instead
        // of an empty result being read.
        const StepFailure failure = play(scenario, *dialog).value_or(StepFailure());
        EXPECT_EQ(failure.line, line);
        EXPECT_THAT(failure.message, testing::HasSubstr(message));
        EXPECT_NE(dialog->outcome(), PrintDialog::Outcome::Printed);
        // An editor or alert that the failed step left open would show up here. Each also accepts
        // an empty list, which the case that cancels the dialog needs.
        EXPECT_THAT(platform::visibleWindows(), testing::Each(dialog->window()));
    }
}

} // namespace
} // namespace test
