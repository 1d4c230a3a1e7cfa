/*
 * The pane itself is tested here: its switch, its browser of lists and what it passes to the
 * summary and the ticket. Lists are put into the preference file first, a scenario then works the
 * pane, and expected page numbers are hex codes, so 32 means page 2 and thus list B. Successive
 * dialogs in a test share one printer and its files.
 */
#include "tests/folioset/FoliosetFixture.h"

namespace test {
namespace {

using Pane = FoliosetFixture;

TEST_F(Pane, TheSummaryNamesTheListOnlyWhileTheSwitchIsOn)
{
    saveLists({list(u"A", u"1")});
    const auto expectSummary = [](bool namesList) {
        const DataBrowser summary(frontWindow().findControl(host::kSummaryList));
        String text;
        for (const ItemID item : summary.items())
            text += summary.cell(item, summary.properties().back()).text.value_or(u"") + u";";
        // Only the end of the joined values is compared. With the switch off, nothing may follow
        // Off, so a list name there would fail the test.
        EXPECT_THAT(toUtf8(text), testing::EndsWith(namesList ? ";On;A;" : ";Off;"));
    };
    play(R"(pane Folioset
        pane Summary
        off
        pane Folioset
        click VQFs 1000
        pane Summary
        on)",
         {{"off", [&] { expectSummary(false); }}, {"on", [&] { expectSummary(true); }}});
}

TEST_F(Pane, ATicketsOwnSwitchIsNotTakenOverAndItsJobKeysAreSwitchedOff)
{
    saveLists({list(u"A", u"1")});
    auto job = printer.createJob();
    // The script prints without opening the pane, so the values expected below come about without
    // any click on its switch.
    job->ppdDictionary().set(u"FoliosetSetting", u"True");
    job->ppdDictionary().set(u"FL-Enable_01", u"true");
    host::PrintDialog dialog(std::move(job), host::Installation::at(BUILD_TREE));
    play(dialog, R"(print
        expect ticket FoliosetSetting False
        expect ticket FL-Enable_01 false)");
}

TEST_F(Pane, TheChosenListIsRememberedAlsoAcrossADialogThatNeverShowedIt)
{
    saveLists({list(u"A", u"1"), list(u"B", u"2")});
    // The switch defaults to on, which spares the scripts a click on it.
    customize({u"Main", u"FoliosetSetting", u"Default"}, true);
    play(R"(pane Folioset
        select VQFs 1001 2
        print)");
    // This dialog prints without showing the pane and must not replace the remembered B by the
    // first list.
    play("print");
    play(R"(pane Folioset
        print
        expect ticket FL-PageNumber_01 32)");
}

TEST_F(Pane, AfterARefusedPrintEveryClickActsOnce)
{
    forbidBlankSheets();
    saveLists({list(u"A", u"1"), list(u"B", u"2"), list(u"C", u"3"), list(u"D", u"4", u"Blank")});
    // D is refused for its blank sheet and carries the star. One click after the refusal must move
    // it up one place, not two, and the two double-click steps together move it one more.
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 4
        print
        alert cancel
        click VQFs 1002
        expect text VQFs 1001 A; B; * D; C
        # The second of these is swallowed.
        double-click Up
        double-click Up
        expect text VQFs 1001 A; * D; B; C)",
         {{"double-click Up", [] { robot::click(control(1002), 2); }}});
}

TEST_F(Pane, ACancelledEditorLeavesTheSelectedListInView)
{
    const Array lists;
    for (const char16_t* name : {u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J"})
        lists.append(list(name, u"1"));
    // The lists are saved before play because the dialog is created there.
    saveLists(lists);
    // The browser is looked up anew at each step, as the front window changes while the editor is
    // open.
    const auto browser = [] { return DataBrowser(control(1001)); };
    DataBrowser::ScrollPosition inView;
    // At its own height the list shows all ten.
    play(R"(pane Folioset
        click VQFs 1000
        shrink the list
        select VQFs 1001 10
        remember where it is
        scroll to the top
        click VQFs 1006
        click VQFs 3301
        expect it in view again)",
         {{"shrink the list",
           [&] { browser().control().setBounds(browser().control().bounds().resizedTo(206, 80)); }},
          {"remember where it is", [&] { inView = browser().scrollPosition(); }},
          {"scroll to the top", [&] { browser().setScrollPosition({}); }},
          {"expect it in view again", [&] {
               // Without this check the test would pass even if the list had never scrolled, since
               // both positions would be the top.
               EXPECT_NE(inView, DataBrowser::ScrollPosition());
               EXPECT_EQ(browser().scrollPosition(), inView);
           }}});
}

TEST_F(Pane, DeletingAListThatTheFileLacksReloads)
{
    saveLists({list(u"A", u"1"), list(u"B", u"2")});
    const auto dropFirst = [&] {
        // The array is written without a new time stamp, unlike in saveLists, so the stamp cannot
        // tell the pane that A is gone. The deletion must find that out and must not take B
        // instead.
        printer.setInList(ScratchPrinter::kPreferences, {u"FL-Array"}, Array{list(u"B", u"2")});
    };
    play(R"(pane Folioset
        click VQFs 1000
        drop the first
        click VQFs 1005
        alert ok
        expect text VQFs 1001 B
        print
        expect ticket FL-PageNumber_01 32)",
         {{"drop the first", dropFirst}});
}

} // namespace
} // namespace test
