/*
 * Tests a set of control records built from a table and bound to a window. Values move between
 * four places: the controls, the records, the job ticket and a saved dictionary. Reading,
 * following the ticket and loading update the records, while publish brings loaded values to the
 * controls. A second table ties PPD keys to their controls and labels, which decides what is
 * hidden when a key is switched off.
 */
#include "core/ui/ControlSet.h"

#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

constexpr StringView kName = u"Name";
constexpr StringView kHoles = u"FL-PunchOption";
constexpr StringView kCover = u"FrontCoverPage";
// This row names a control the window does not have, so binding has to cope with its absence.
constexpr std::int32_t kNotInWindow = 77;

constexpr ControlTableEntry kTable[] = {
    {kField, ControlKind::EditText, kName},
    {.controlID = kLabel, .kind = ControlKind::StaticText, .hasRecord = false},
    {kPopup, ControlKind::PopupButton, kHoles},
    {kCheckBox, ControlKind::CheckBox, kCover},
    {kSecondLabel, ControlKind::StaticText},
    {kNotInWindow, ControlKind::PushButton},
};
constexpr std::int32_t kBothLabels[] = {kLabel, kSecondLabel};
// The second label is listed under both keys, which lets the tests tell a shared label from one
// that belongs to a single key.
constexpr std::int32_t kSharedLabel[] = {kSecondLabel};
constexpr SetupPPDKeyTableEntry kKeys[] = {{kHoles, kPopup, kBothLabels}, {kCover, kCheckBox, kSharedLabel}};

class ControlSetTest : public ControlsFixture {
protected:
    // Builds a new set in place of any earlier one. Keys passed in get an Enable entry of false.
    ControlSet& bind(std::initializer_list<StringView> switchedOff = {})
    {
        const Dictionary group{{String(kName), Dictionary{{u"Default", u"Untitled"}}}};
        for (const StringView key : switchedOff)
            group.set(key, Dictionary{{u"Enable", false}});
        controls.emplace(kTable, group, dialog.session()).bind(window, kKeys, {});
        return *controls;
    }

    std::optional<ControlSet> controls;
};

TEST_F(ControlSetTest, CarriesSettingsBetweenControlsTicketAndDictionary)
{
    ControlSet& set = bind();
    ASSERT_TRUE(robot::choose(control(kPopup), u"3 holes"));
    set.writeToTicket(kPopup);
    EXPECT_EQ(dialog.ticket()[kHoles].string(), u"3holes");

    robot::replaceText(control(kField), u"Mine");
    set.readControls();
    dialog.ticket().set(kCover, u"True");
    // Edit fields do not follow the ticket, so the typed "Mine" must survive this entry.
    dialog.ticket().set(kName, u"Not for fields");
    set.followTicket();
    const Dictionary saved;
    set.save(saved);
    EXPECT_EQ(saved,
              Dictionary({{String(kName), u"Mine"}, {String(kHoles), u"3holes"}, {String(kCover), u"True"}}));

    // Reset also writes the defaults back to the ticket, not just to the controls.
    set.reset();
    EXPECT_EQ(textOf(control(kField)), "Untitled");
    EXPECT_EQ(dialog.ticket()[kHoles].string(), u"2holes");

    set.load(saved, ControlSet::IfAbsent::Keep);
    // An empty string counts as absent. With Keep the loaded 3holes stays; with Reset the record
    // returns to its default, value 1.
    set.load({{String(kHoles), u""}}, ControlSet::IfAbsent::Keep);
    // Loading changes the record alone, so the popup still shows the first choice until publish.
    EXPECT_EQ(control(kPopup).value(), 1);
    set.publish();
    EXPECT_EQ(control(kPopup).value(), 2);
    set.load({{String(kHoles), u""}}, ControlSet::IfAbsent::Reset);
    EXPECT_EQ(set[kPopup].value, 1);

    // Index 2 is the popup's table row, so the copy also counts the label row that has no record.
    EXPECT_EQ(set.workingCopy()[2].option, set[kPopup].option.get());
}

TEST_F(ControlSetTest, HidesALabelOnlyWithAllTheControlsThatListIt)
{
    bind({kHoles});
    EXPECT_FALSE(control(kPopup).isVisible());
    EXPECT_FALSE(control(kLabel).isVisible());
    EXPECT_TRUE(control(kSecondLabel).isVisible());

    const Dictionary saved{{String(kHoles), u"3holes"}};
    // Saving removes the entry of a switched-off key from a dictionary that already had one.
    controls->save(saved);
    EXPECT_FALSE(saved.contains(kHoles));
    EXPECT_TRUE(saved.contains(kCover));

    bind({kHoles, kCover});
    EXPECT_FALSE(control(kSecondLabel).isVisible());
    EXPECT_FALSE((*controls)[kSecondLabel].enable);
}

} // namespace
} // namespace test
