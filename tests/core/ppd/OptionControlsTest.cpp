/*
 * Checks how PPD options fill popup menus and how popups, checkboxes and radio groups write the
 * user's choice back into the ticket. The fixture opens an offscreen window with one control of
 * each kind. fillPopup() reads an option, builds the menu from it and disables what the installed
 * units rule out; the tests then set control values and call the writers. Menu items count from 1
 * and an option's choices from 0, so many lines here shift by one.
 */
#include "core/ppd/OptionControls.h"

#include "core/ppd/TicketChoices.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Nib.h"
#include "tests/core/ppd/JobFixture.h"

namespace test {
namespace {

using namespace core;

// The ids are those that the accessors below look for. Two radio buttons let the group stand for a
// pair of choices, as a checkbox does.
constexpr std::string_view kDefinition = R"(<nib signature="Test"><window name="Main" size="200 120">
  <popup id="1" at="0 0 200 24"/>
  <checkbox id="2" at="0 30 200 24"/>
  <radiogroup id="3" at="0 60 200 48"><radio at="0 0 200 24"/><radio at="0 24 200 24"/></radiogroup>
</window></nib>)";

class OptionControls : public JobFixture {
protected:
    void SetUp() override
    {
        // Comes before the window is made; ASSERT ends SetUp if the toolbox does not start.
        ASSERT_TRUE(platform::startToolbox(platform::Display::Offscreen));
        m_window = platform::createWindowFromDefinition(kDefinition, u"Main").value();
    }
    void TearDown() override { m_window.dispose(); }

    Control popup() const { return m_window.findControl({"Test"_cc, 1}); }
    Control checkbox() const { return m_window.findControl({"Test"_cc, 2}); }
    Control radioGroup() const { return m_window.findControl({"Test"_cc, 3}); }
    platform::Menu menu() const { return platform::Menu(popup()); }

    std::unique_ptr<PPDUIOption> fillPopup(const std::string& keyword) const
    {
        std::unique_ptr<PPDUIOption> option = CreatePPDUIOption(ppd(), keyword);
        RebuildPopupMenuWithPPDOption(popup(), *option);
        // Has to follow the rebuild, since it works on the items that the menu then holds.
        DisableMenuItemsWithInstallableOption(menu(), *option, session());
        return option;
    }

    Window m_window;
};

TEST_F(OptionControls, APopupIsRebuiltWithItsSeparators)
{
    fillPopup("Fold");
    // The menu still holds the choices of Fold, so a count of 3 shows that they were cleared
    // first. The key makes the separator; a title that is a mere dash remains an ordinary item.
    RebuildPopupMenuWithPPDOption(popup(), {.items = {{u"A", u"First"}, {u"--separator--"}, {u"B", u"-"}}});
    EXPECT_EQ(menu().itemCount(), 3);
    EXPECT_EQ(popup().maximum(), 3);
    EXPECT_TRUE(menu().isSeparator(2));
    EXPECT_EQ(menu().itemTitle(3), u"-");
}

TEST_F(OptionControls, ChoicesThatNeedAMissingUnitAreDisabled)
{
    const auto trays = fillPopup("VQInputSlot");
    const int tray3 = PPDUIOptionKeyToIndex(trays.get(), u"Tray3") + 1;
    EXPECT_TRUE(menu().isItemEnabled(tray3));

    apply(u"ExtraTrays", u"None");
    fillPopup("VQInputSlot");
    // Only the choice that needs the extra trays goes: its neighbour stays enabled, and so does
    // item 0, which is the menu as a whole.
    EXPECT_FALSE(menu().isItemEnabled(tray3));
    EXPECT_TRUE(menu().isItemEnabled(tray3 - 1));
    EXPECT_TRUE(menu().isItemEnabled(0));

    // Starts a new job, so ExtraTrays is no longer None. The constraint names no single tray and
    // therefore hits the whole option, which disables the menu itself.
    addToPpd("*UIConstraints: *Finisher booklet *VQInputSlot");
    fillPopup("VQInputSlot");
    EXPECT_FALSE(menu().isItemEnabled(0));
}

TEST_F(OptionControls, APopupWritesItsChoiceWithoutMarkingIt)
{
    const auto option = fillPopup("VQDuplex");
    // Item 2 is choice 1, Double. The PPD keeps Single marked, because a popup writes to the
    // ticket alone.
    popup().setValue(2);
    WriteControlToTicket(u"VQDuplex", popup(), option.get(), session());
    EXPECT_EQ(choices()[u"VQDuplex"].string(), u"Double");
    EXPECT_EQ(option->currentIndex, 1);
    EXPECT_TRUE(ppdIsMarked(ppd(), "VQDuplex", "Single"));

    // Without an option the key is looked up in the PPD: the popup still stands at 2, which for
    // Binding is RightBinding.
    WriteControlToTicket(u"Binding", popup(), nullptr, session());
    EXPECT_EQ(choices()[u"Binding"].string(), u"RightBinding");
}

TEST_F(OptionControls, ButtonsWriteAndMarkTheirChoice)
{
    for (const auto& [control, keyword] : {std::pair(checkbox(), "StapleSet"), {radioGroup(), "PunchSet"}}) {
        const auto option = CreatePPDUIOption(ppd(), keyword);
        // The maximum is 1 for the checkbox, which counts from 0, and 2 for the radio group, which
        // counts from 1. Both mean choice 1, "True", and unlike a popup both also mark it in the
        // PPD.
        control.setValue(control.maximum());
        WriteControlToTicket(option->key, control, option.get(), session());
        EXPECT_EQ(choices()[option->key].string(), u"True") << keyword;
        EXPECT_EQ(option->currentIndex, 1) << keyword;
        EXPECT_TRUE(ppdIsMarked(ppd(), keyword, "True")) << keyword;
    }
}

TEST_F(OptionControls, NothingIsWrittenWithoutAChoiceOrForAnotherKindOfControl)
{
    const auto option = fillPopup("Fold");
    popup().setValue(1);
    // Three calls that must write nothing: a popup given to the checkbox writer, a checkbox
    // without its option, and a popup whose value 0 selects no item.
    PDECustomSetJobTicketWithCheckboxArgument(u"Fold", popup(), option.get(), session());
    PDECustomSetJobTicketWithCheckboxArgument(u"Fold", checkbox(), nullptr, session());
    popup().setValue(0);
    PDECustomSetJobTicketWithPopupButtonArgument(u"Fold", popup(), option.get(), session());
    EXPECT_FALSE(choices().contains(u"Fold"));
}

} // namespace
} // namespace test
