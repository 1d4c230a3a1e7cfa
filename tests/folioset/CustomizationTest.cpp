#include "tests/folioset/FoliosetFixture.h"

namespace test {
namespace {

using Customization = FoliosetFixture;

TEST_F(Customization, ThePaneTypeDecidesWhetherThePlugInTakesPart)
{
    const std::pair<Value, bool> cases[] = {
        {u"1m", true}, {u"2M", false}, {Array(), false}, {Value(), false}};
    for (const auto& [type, takesPart] : cases) {
        customize({u"Main", u"DialogType"}, type);
        EXPECT_EQ(newDialog().extensions().back().takesPart(), takesPart);
    }
}

TEST_F(Customization, WithoutAnEditorThereAreNoJobKeys)
{
    saveLists({list(u"A", u"1")});
    customize({u"ListEdit", u"DialogType"}, u"None");
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 1004
        click VQFs 1006
        print
        expect no-ticket FL-Enable_01)");
}

TEST_F(Customization, WithoutItsDialogAListStillHasItsOption)
{
    const Dictionary punched = list(u"B", u"2");
    punched.set(u"FL-PunchOfDlg", u"4holes");
    saveLists({list(u"A", u"1"), punched});
    customize({u"Punch", u"DialogType"}, u"None");
    play(R"(pane Folioset
        click VQFs 1000
        select VQFs 1001 2
        click VQFs 1006
        click VQFs 3002
        key Return
        print
        expect ticket FL-PunchOption 4holes)");
}

TEST_F(Customization, TheListMaximumIsHeldToItsRange)
{
    const std::pair<Value, int> cases[] = {{-5, 1}, {5, 5}, {70000, 999}, {u"5", 30}};
    for (const auto& [given, maximum] : cases) {
        customize({u"ListEdit", u"FL-Enable", u"MaxValue"}, given);
        const Dictionary ticket = newDialog().job().ppdDictionary();
        EXPECT_TRUE(ticket.contains(format(u"FL-Enable_%02d", {maximum + 2}))) << maximum;
        EXPECT_FALSE(ticket.contains(format(u"FL-Enable_%02d", {maximum + 3}))) << maximum;
    }
}

TEST_F(Customization, AddStopsAtTheMaximum)
{
    customize({u"ListEdit", u"FL-Enable", u"MaxValue"}, 1);
    play(R"(pane Folioset
        click VQFs 1000
        click VQFs 3009
        expect disabled VQFs 3009
        click VQFs 3010
        expect enabled VQFs 3009
        key Esc)");
}

TEST_F(Customization, ASettingThatIsSwitchedOffLosesItsControlLabelAndColumn)
{
    customize({u"ListEdit", u"FL-PunchSet", u"Enable"}, false);
    customize({u"ListEdit", u"FL-PunchOption", u"Enable"}, false);
    play(R"(pane Folioset
        click VQFs 1000
        expect hidden VQFs 3208
        expect hidden VQFs 3209
        expect hidden VQFs 3003
        expect text VQFs 3006 * Body (start) | One-sided | Automatic | Off; * Body (end) | One-sided | Automatic | Off
        key Esc)");
}

TEST_F(Customization, WithoutTheStapleSwitchOnlyThePunchUnitCounts)
{
    customize({u"ListEdit", u"FL-StapleOption", u"Enable"}, Value());
    printer.replaceInPpd("*DefaultFinisher: Booklet", "*DefaultFinisher: None");
    printer.replaceInPpd("*DefaultVQPunchUnit: MultiHole", "*DefaultVQPunchUnit: None");
    play(R"(pane Folioset
        click VQFs 1000
        expect enabled VQFs 3004
        expect disabled VQFs 3002
        key Esc)");
}

} // namespace
} // namespace test
