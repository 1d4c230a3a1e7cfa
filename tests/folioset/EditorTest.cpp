/*
 * Scripted scenarios drive a row editor opened from a Print dialog's pane, then check the row's
 * text, the saved lists or the ticket. Steps that the script language lacks are lambdas, passed
 * under the very words the script uses for them. Those lambdas look controls up in the front
 * window when they run, so their place in the script decides which window they act on. Page texts
 * appear in the ticket as the hex codes of their characters.
 */
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"
#include "tests/folioset/FoliosetFixture.h"

namespace test {
namespace {

using Editor = FoliosetFixture;

TEST_F(Editor, PagesThatArePastedOrCutWithTheMouseReachTheRow)
{
    const auto paste = [] {
        setScrapText(u"4-6,9");
        robot::pasteWithMouse(control(3202));
    };
    const auto cut = [] {
        // Offsets 3 to 5 of the pasted 4-6,9 cover the comma and the 9, so the cut leaves 4-6,
        // which the ticket spells 342D36.
        control(3202).setData(tag::kSelection, {3, 5});
        robot::cutWithMouse(control(3202));
    };
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        paste
        expect text VQFs 3101 4-6,9
        cut
        click VQFs 3300
        print
        expect ticket FL-PageNumber_01 342D36)",
         {{"paste", paste}, {"cut", cut}});
}

TEST_F(Editor, ASavedRowWhosePagesDoNotParseIsRefusedAsATypedOneIs)
{
    const Array lists{list(u"A", u"+1-3, 5")};
    saveLists(lists);
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 1006
        select VQFs 3006 2
        key Return
        expect alert from 1 to 9999
        alert ok
        expect text VQFs 3202 +1-3, 5
        key Esc)");
    // Esc gives the editor up after the refusal, so the file must still hold the list exactly as
    // it was written above.
    EXPECT_EQ(saved(u"FL-Array"), Value(lists));
}

TEST_F(Editor, AnUpdateOfThePaneLeavesTheFirstListAndTheSwitchAlone)
{
    // The dialog is made by hand because the step below needs its window while the editor is in
    // front of it.
    host::PrintDialog& dialog = newDialog();
    const auto reshow = [&] {
        dialog.window().hide();
        dialog.window().show();
    };
    play(dialog, R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        type VQFs 3202 2
        hide and show the Print dialog
        click VQFs 3300
        expect text VQFs 1000 on
        print
        expect ticket FL-PageNumber_01 32)",
         {{"hide and show the Print dialog", reshow}});
}

TEST_F(Editor, DefaultsLeaveTheRowsAlone)
{
    const auto defaults = [] {
        // The command goes to whichever window is in front, which is the editor at that point of
        // the script.
        Event command = commandEvent("DfLt"_cc);
        frontWindow().send(command);
    };
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        type VQFs 3202 2
        click VQFs 3216
        defaults
        expect text VQFs 3001
        expect text VQFs 3202 2
        type VQFs 3001 A
        key Return
        print
        expect ticket FL-FinishStapling_01 FINISH)",
         {{"defaults", defaults}});
}

TEST_F(Editor, AConstraintTakesFinishStaplingOffTheRowThatIsShown)
{
    // This has to precede play, which creates the job and its dialog. Both added rows finish with
    // stapling, but only the second is shown when stapling goes Off, so the first keeps FINISH and
    // the second falls to CONT.
    printer.appendToPpd("*UIConstraints: *FL-StapleSet Off *FL-FinishStapling True\n");
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        type VQFs 3202 1
        click VQFs 3216
        click VQFs 3009
        type VQFs 3202 2
        click VQFs 3216
        choose VQFs 3215 Off
        expect disabled VQFs 3216
        select VQFs 3006 2
        key Return
        print
        expect ticket FL-FinishStapling_01 FINISH
        expect ticket FL-FinishStapling_02 CONT)");
}

TEST_F(Editor, ARowAddedOnAPrinterWithoutItsPunchTakesNoPunchingFromTheBody)
{
    // The opening and closing lines are renamed together so that the option group stays paired.
    printer.replaceInPpd("*OpenUI *FL-PunchSet", "*OpenUI *Elsewhere");
    printer.replaceInPpd("*CloseUI: *FL-PunchSet", "*CloseUI: *Elsewhere");
    auto job = printer.createJob();
    job->ppdDictionary().set(u"PunchSet", u"True");
    job->ppdDictionary().set(u"PunchOption", u"3holes");
    host::PrintDialog dialog(std::move(job), host::Installation::at(BUILD_TREE));
    const auto expectUnpunched = [] {
        const DataBrowser rows(control(3006));
        EXPECT_EQ(rows.cell(1, "hole"_cc).text, u"3 holes");
        // A cell without text and a cell with empty text both pass.
        EXPECT_EQ(rows.cell(2, "hole"_cc).text.value_or(u""), u"");
    };
    play(dialog, R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        type VQFs 3202 2
        expect the new row unpunched
        click VQFs 3300)",
         {{"expect the new row unpunched", expectUnpunched}});
    const auto list = saved(u"FL-Array").array().value_or(Array())[0].dictionary().value_or(Dictionary());
    // The middle entry is the added row's and stays empty, although the body has 3holes.
    EXPECT_EQ(list[u"FL-PunchValue"], Value(Array{u"3holes", u"", u"3holes"}));
}

TEST_F(Editor, ThePunchSummaryKeepsTheBodysHolesOnceShown)
{
    auto job = printer.createJob();
    job->ppdDictionary().set(u"PunchSet", u"True");
    job->ppdDictionary().set(u"PunchOption", u"3holes");
    host::PrintDialog dialog(std::move(job), host::Installation::at(BUILD_TREE));
    // The job was moved into the dialog, so it can only be reached through it. Only the switch is
    // removed; the option itself stays.
    const auto forget = [&] { dialog.job().ppdDictionary().remove(u"PunchSet"); };
    play(dialog, R"(pane Folioset
        click VQFs 1000
        expect text VQFs 3003 3 holes
        key Esc
        forget the body's punching
        click VQFs 1000
        expect text VQFs 3003 3 holes
        key Esc)",
         {{"forget the body's punching", forget}});
}

TEST_F(Editor, EveryTextFitsAndTheCloseBoxCancels)
{
    const auto allFits = [] {
        for (const Control& clipped : robot::clippedControls(frontWindow()))
            ADD_FAILURE() << "control " << clipped.id().id << " is clipped";
    };
    // The long page text puts the second check under strain. The empty text expected of 1001 shows
    // that the close box kept no list.
    play(R"(pane Folioset
        all fits
        click VQFs 1000
        click VQFs 3009
        type VQFs 3202 1001-1003,2001-2003,3001-3003,4001-4003,5001-5003
        all fits
        close box
        expect text VQFs 1001)",
         {{"all fits", allFits}, {"close box", [] { robot::clickCloseBox(frontWindow()); }}});
}

} // namespace
} // namespace test
