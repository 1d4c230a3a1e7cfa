/*
 * Here the preference file changes while a dialog is open, either through a second real dialog or
 * through a step that writes the file directly. The scenarios then check that the pane reloads,
 * that the choice follows a list's name when its position shifts, and that an open editor is given
 * up. Lists differ in their page number, so the hex code in the ticket tells which one was
 * printed.
 */
#include "platform/toolbox/Events.h"
#include "tests/folioset/FoliosetFixture.h"

namespace test {
namespace {

class TwoDialogs : public FoliosetFixture {
protected:
    // The base constructor has already started the toolbox and set the clock, which saving needs
    // for its time stamp.
    TwoDialogs() { saveLists({list(u"A", u"1"), list(u"B", u"2"), list(u"C", u"3", u"Blank")}); }

    static void comeBack()
    {
        // A file written by a step activates no window, so the event is sent by hand to make the
        // pane look at the file again.
        Event activated(event::kWindowActivated);
        frontWindow().send(activated);
    }

    const host::OwnSteps elsewhere{
        {"A is deleted elsewhere",
         [this] {
             // Saving stamps the file later than before even when the lists are the same, so
             // repeating this step counts as a new change.
             saveLists({list(u"B", u"2"), list(u"C", u"3", u"Blank")});
         }},
        {"come back", comeBack},
    };
};

TEST_F(TwoDialogs, EachSeesTheOthersChangesAndKeepsItsOwnChoice)
{
    host::PrintDialog& first = newDialog();
    host::PrintDialog& second = newDialog();
    play(first, R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 2)");
    play(second, R"(pane Folioset
        click VQFs 1000
        click VQFs 1005
        alert ok
        click VQFs 1006
        select VQFs 3006 2
        type VQFs 3202 8
        key Return)");
    // The second dialog deleted A and gave B page 8, hence 38. B was second in this dialog and is
    // now first, yet remains its choice.
    play(first, R"(expect text VQFs 1001 B; C
        pane Cover
        expect ticket FL-PageNumber_01 38)");

    play(second, R"(select VQFs 1001 2
        print
        expect ticket FoliosetListName C)");
    // The file now remembers C from the second dialog's print, but the first dialog must go on
    // using B.
    EXPECT_EQ(saved(u"FL-Select"), Value(u"C"));
    play(first, R"(pane Folioset
        print
        expect ticket FoliosetListName B
        expect ticket FL-PageNumber_01 38)");
}

TEST_F(TwoDialogs, AClosedPaneFollowsTheChangeToo)
{
    // No activation is sent here: printing alone has to notice that the selected A is gone and
    // move on to B.
    play(R"(pane Folioset
        click VQFs 1000
        pane Cover
        A is deleted elsewhere
        print
        expect ticket FoliosetListName B
        expect ticket FL-PageNumber_01 32)",
         elsewhere);
}

TEST_F(TwoDialogs, CoversGetTheirJobKeysWhileAReloadHasLeftNoListSelected)
{
    // This replaces the three lists from the constructor, so the pane starts with none.
    saveLists({});
    // The code 46 is the letter F, whereas A's page 1 would be 31. The only enabled job key is
    // therefore the cover's, and no list row follows it.
    play(R"(pane Cover
        click VQCv 1002
        pane Folioset
        the first lists are made elsewhere
        come back
        click VQFs 1000
        print
        expect ticket FL-PageNumber_01 46
        expect ticket FL-Enable_01 true
        expect ticket FL-Enable_02 false)",
         {{"the first lists are made elsewhere",
           [this] {
               saveLists({list(u"A", u"1"), list(u"B", u"2")});
           }},
          {"come back", comeBack}});
}

TEST_F(TwoDialogs, NamesAndRowsStayTogetherWhenTheStampHasNotMoved)
{
    const auto dropFirst = [&] {
        // The stamp is left as it was. Name and pages are both checked because B's name with A's
        // rows would be the result of refreshing only one of them.
        printer.setInList(ScratchPrinter::kPreferences, {u"FL-Array"}, Array{list(u"B", u"2")});
    };
    play(R"(pane Folioset
        click VQFs 1000
        pane Cover
        drop the first
        pane Folioset
        print
        expect ticket FoliosetListName B
        expect ticket FL-PageNumber_01 32)",
         {{"drop the first", dropFirst}});
}

TEST_F(TwoDialogs, AChangeCancelsTheEditorAndTheChoiceOfListStays)
{
    // C moves from third to second place and is still the one printed, as 33 shows. The list begun
    // in the editor is dropped.
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 3
        click VQFs 1004
        click VQFs 3009
        A is deleted elsewhere
        come back
        expect text VQFs 1001 B; C
        print
        expect ticket FL-PageNumber_01 33)",
         elsewhere);
}

TEST_F(TwoDialogs, AChangeBehindOneOfTheEditorsWindowsIsNotMissed)
{
    // The first change happens behind a dialog opened from the editor, the second behind the alert
    // about the row without pages. The row added in between must not reach the ticket, so the
    // second key stays off.
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 2
        click VQFs 1006
        click VQFs 3002
        A is deleted elsewhere
        click VQFs 5100
        expect text VQFs 1001 B; C

        click VQFs 1006
        click VQFs 3009
        select VQFs 3006 1
        A is deleted elsewhere
        alert ok
        print
        expect ticket FL-PageNumber_01 32
        expect ticket FL-Enable_02 false)",
         elsewhere);
}

TEST_F(TwoDialogs, DeleteTakesTheListThatWasNamedWhereverItHasMoved)
{
    // B is second when the alert opens and first when it is confirmed. Deleting by position would
    // remove C instead.
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 2
        click VQFs 1005
        A is deleted elsewhere
        alert ok
        expect text VQFs 1001 C
        print
        expect ticket FL-PageNumber_01 33)",
         elsewhere);
}

TEST_F(TwoDialogs, MovingAListKeepsOneThatThePaneHasNotSeenYet)
{
    const auto addD = [&] {
        saveLists({list(u"D", u"4"), list(u"A", u"1"), list(u"B", u"2"), list(u"C", u"3")});
    };
    // The pane still shows A, B, C when A is moved down. D stood first in the file and ends up
    // last, but it is not lost.
    play(R"(pane Folioset
        click VQFs 1000
        D is added elsewhere
        click VQFs 1003
        expect text VQFs 1001 B; A; C; D
        print
        expect ticket FoliosetListName A)",
         {{"D is added elsewhere", addD}});
}

TEST_F(TwoDialogs, RefusingToPrintDoesNotHideAChange)
{
    forbidBlankSheets();
    // C gets a sheet that is not blank and page 4 while the alert is up, so the second print must
    // succeed with 34.
    const auto mendC = [&] { saveLists({list(u"A", u"1"), list(u"B", u"2"), list(u"C", u"4")}); };
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 3
        pane Cover
        print
        C is mended elsewhere
        alert cancel
        print
        expect ticket FL-PageNumber_01 34)",
         {{"C is mended elsewhere", mendC}});
}

TEST_F(TwoDialogs, NewDoesNothingWhenAReloadHasBroughtTenLists)
{
    const Array ten;
    for (int number = 1; number <= 10; ++number)
        ten.append(list(format(u"Mine %d", {number}), u"1"));
    saveLists({});
    play(R"(pane Folioset
        ten are saved elsewhere
        come back
        click VQFs 1000
        expect disabled VQFs 1006
        click VQFs 1004
        select VQFs 1001 10
        expect disabled VQFs 1004)",
         {{"ten are saved elsewhere", [&] { saveLists(ten); }}, {"come back", comeBack}});
    // The click on 1004 came while no list was selected; an eleventh list in the file would show
    // up here.
    EXPECT_EQ(saved(u"FL-Array"), Value(ten));
}

} // namespace
} // namespace test
