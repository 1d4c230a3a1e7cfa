/*
 * Checks controls in a live window: how simulated clicks and keys become events and values, in
 * which order handlers see them, and how embedding, tab order and text measuring behave. The
 * fixture builds one window from markup, and tests address its controls by id. Handlers write to a
 * shared log; takeLog also empties it, so that the next expectation covers just the following
 * step.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

class Controls : public ToolboxTest {
protected:
    Controls()
    {
        // Positions are left, top, width and height, relative to the enclosing element. The order
        // of the elements also matters, because the tab order follows it.
        open(R"(
            <pane id="10" at="20 10 200 60">
              <checkbox id="11" at="5 5 100 20" title="Check" command="chek"/>
              <button id="12" at="5 30 100 24" title="Push"/>
            </pane>
            <radiogroup id="20" at="0 80 300 20">
              <radio at="0 0 90 20" title="A"/>
              <radio at="100 0 90 20" title="B" disabled="true"/>
              <radio at="200 0 90 20" title="C"/>
            </radiogroup>
            <popup id="30" at="0 110 120 24"><item title="One"/><item title="R&amp;D"/></popup>
            <tabs id="40" at="0 140 200 60"><tab title="Left"/><tab title="Right"/></tabs>
            <slider id="50" at="0 210 200 20" max="1000"/>
            <arrows id="60" at="210 210 16 24" min="1" max="2"/>
            <roundbutton id="70" at="240 210 24 24" title="?"/>
            <text id="80" at="0 250 80 16" title="Short"/>)");
    }

    // Keys go to the control that has the focus, so it is set first.
    void press(int id, char16_t character)
    {
        window.setKeyboardFocus(control(id));
        robot::pressKey(character);
    }
};

TEST_F(Controls, AClickGoesStepByStepUntilOneIsConsumed)
{
    record(window, event::kCommand, "command");
    recordHits();
    observe(window, event::kControlClick, [&](const Event& click) {
        log.push_back(std::to_string(*click.get(parameter::kClickCount)) + " clicks at "
                      + std::to_string(control(11).value()));
    });

    robot::click(control(11));
    // The click handler still sees the old value 0. The value then changes, the hit reports 1, and
    // the command comes last.
    EXPECT_THAT(takeLog(), ElementsAre("1 clicks at 0", "11=1", "command"));

    // Consuming the hit in the pane suppresses the window's command but not the change of value:
    // this click finds 1 and leaves 0.
    consume(control(10), event::kControlHit);
    robot::click(control(11), 2);
    EXPECT_THAT(takeLog(), ElementsAre("2 clicks at 1"));

    consume(control(11), event::kControlClick);
    robot::click(control(11));
    // Consumed at the control itself, the click no longer toggles, so the 0 from the previous step
    // remains.
    EXPECT_EQ(control(11).value(), 0);
}

TEST_F(Controls, HandlersRunLatestFirstThenUpwardsAndMayWrapTheRest)
{
    record(window, event::kControlHit, "window");
    record(control(10), event::kControlHit, "parent");
    record(control(12), event::kControlHit, "first");
    InstalledHandler once;
    // The handler removes itself while it runs and then still uses its captured text. The 100
    // characters are too long to be stored inside the string object, so the captures really have
    // to stay alive until the handler returns.
    once = control(12).installHandler({event::kControlHit},
                                      [&, text = std::string(100, 'x')](HandlerCall& call, Event& hit) {
                                          once.remove();
                                          // Runs the remaining handlers at once: the older one on
                                          // the button, then the pane, then the window. Returning
                                          // not handled afterwards does not run them a second
                                          // time.
                                          call.callNext(hit);
                                          log.push_back("after " + text.substr(0, 1));
                                          return kEventNotHandled;
                                      });

    robot::click(control(12));
    EXPECT_THAT(takeLog(), ElementsAre("first", "parent", "window", "after x"));
    robot::click(control(12));
    EXPECT_THAT(takeLog(), ElementsAre("first", "parent", "window"));
}

TEST_F(Controls, RunningOutOfMemoryInAHandlerEndsOnlyThatEvent)
{
    observe(control(12), event::kControlHit, [](const Event&) { throw std::bad_alloc(); });
    // The exception must not escape through the event loop. The click still counts as carried out,
    // and a direct send reports the failure as a status.
    EXPECT_TRUE(robot::click(control(12)));
    Event hit(event::kControlHit);
    EXPECT_EQ(control(12).send(hit), kOutOfMemory);
}

TEST_F(Controls, EveryKindIsHitByTheMouse)
{
    recordHits();
    robot::click(control(12));
    robot::click(control(70));
    robot::choose(control(20), u"C");
    robot::choose(control(30), u"R&D");
    robot::choose(control(40), u"Right");
    robot::click(control(50));
    robot::clickPart(control(60), kUpArrowPart);
    // Groups, popups and tabs report the position of the choice counted from 1, and the disabled B
    // still counts, so C is 3.
    EXPECT_THAT(log, ElementsAre("12=0", "70=0", "20=3", "30=2", "40=2", "50=10", "60=2"));
    // The group's value is mirrored in its buttons: 1 for the chosen one and 0 for the first.
    EXPECT_EQ(control(20).children()[0].value(), 0);
    EXPECT_EQ(control(20).children()[2].value(), 1);
}

TEST_F(Controls, EveryKindIsHitByTheKeyboard)
{
    recordHits();
    press(11, key::kSpace);
    press(12, key::kSpace);
    press(20, key::kRight);
    press(30, key::kDown);
    // The popup is already at its last item, so this second press changes nothing and logs no hit.
    press(30, key::kDown);
    press(40, key::kRight);
    press(50, key::kRight);
    press(60, key::kUp);
    EXPECT_THAT(takeLog(), ElementsAre("11=1", "12=0", "20=3", "30=2", "40=2", "50=1", "60=2"));

    // The window gets the key before the slider acts on it, so consuming it there keeps the value
    // at 1.
    consume(window, event::kKeyDown);
    press(50, key::kRight);
    EXPECT_EQ(control(50).value(), 1);
}

TEST_F(Controls, WhatAPersonCouldNotDoIsRefused)
{
    recordHits();
    const Menu menu = *control(30).data(tag::kMenu);
    menu.appendSeparator();
    menu.setItemEnabled(2, false);
    EXPECT_FALSE(robot::choose(control(30), u"R&D"));
    // The empty title is that of the separator just added, which cannot be chosen.
    EXPECT_FALSE(robot::choose(control(30), u""));
    // Item 0 stands for the whole menu. Disabling it blocks every choice, while item 1 still
    // reports its own state as enabled.
    menu.setItemEnabled(0, false);
    EXPECT_TRUE(menu.isItemEnabled(1));
    EXPECT_FALSE(robot::choose(control(30), u"One"));
    EXPECT_FALSE(robot::choose(control(20), u"B"));
    EXPECT_FALSE(robot::choose(control(40), u"Middle"));

    // The flags are changed on the pane, not on the checkbox. The checkbox keeps reporting its own
    // flags as set, yet it takes no input while its parent is off.
    for (const auto setFlag : {&Control::setEnabled, &Control::setActive, &Control::setVisible}) {
        (control(10).*setFlag)(false);
        EXPECT_FALSE(robot::click(control(11)));
        press(11, key::kSpace);
        EXPECT_TRUE(control(11).isEnabled() && control(11).isActive() && control(11).isVisible());
        (control(10).*setFlag)(true);
    }
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Controls, ActionsComeBeforeTheHitAndTakeOverTheArrowsValue)
{
    recordHits();
    const auto action = [&](const Control&, ControlPart part) {
        showAlert();
        log.push_back("part " + std::to_string(part));
    };
    control(40).setAction(action);
    control(60).setAction(action);
    robot::clickPart(control(40), 2);
    robot::clickPart(control(60), kUpArrowPart);
    // With an action installed the arrows no longer step by themselves and stay at 1, leaving the
    // value to the action. The tabs still switch to 2.
    EXPECT_THAT(log, ElementsAre("part 2", "40=2", "part 20", "60=1"));
}

TEST_F(Controls, CodeChangesValuesWithinTheRangeAndSilently)
{
    recordHits();
    record(window, event::kControlEnabledStateChanged, "enabled");
    const struct {
        int id, given, held;
    } cases[] = {{11, 7, 1}, {20, 9, 3}, {20, 0, 0},  {30, 0, 0},
                 {30, 5, 2}, {40, 3, 2}, {50, -1, 0}, {60, 0, 1}};
    // Values are clamped to each control's range: the arrows start at 1, so 0 becomes 1, while a
    // radio group or popup accepts 0. None of these changes may log a hit.
    for (const auto& [id, given, held] : cases) {
        control(id).setValue(given);
        EXPECT_EQ(control(id).value(), held) << id << " given " << given;
    }
    // Enabling what is already enabled sends no event, so the log holds one entry for the two
    // calls.
    control(11).setEnabled(true);
    control(11).setEnabled(false);
    EXPECT_THAT(log, ElementsAre("enabled"));
    EXPECT_EQ(control(11).data(tag::kText).status(), kControlDataNotSupported);
}

TEST_F(Controls, EmbeddedControlsOutliveTheirWindowAndJoinTheTabOrder)
{
    const Window source = make(R"(<pane id="90" at="10 10 90 30"><checkbox id="91" at="2 3 80 20"/></pane>)");
    const Control pane = source.findControl({"Test"_cc, 90});
    pane.setBounds(pane.bounds().offsetBy(110, 5));
    // The pane already contains this checkbox, so embedding it there would close a cycle.
    EXPECT_EQ(control(11).embed(control(10)), kBadArgument);
    ASSERT_EQ(control(10).embed(pane), kNoError);
    source.dispose();

    // Bounds are in window coordinates, and moving the pane moves its children: left is 10 + 110 +
    // 2 = 122 and top is 10 + 5 + 3 = 18.
    EXPECT_EQ(control(91).bounds(), (Rect{18, 122, 38, 202}));
    recordHits();
    robot::click(control(91));
    EXPECT_THAT(log, ElementsAre("91=1"));

    control(30).setEnabled(false);
    std::vector<int> order;
    // Eight controls take the focus, and the ninth stop shows the wrap to the first. The disabled
    // popup and the static text are skipped, and the embedded checkbox follows its new siblings
    // instead of coming last.
    for (int stop = 0; stop < 9; ++stop) {
        robot::pressKey(key::kTab);
        order.push_back(window.keyboardFocus().id().id);
    }
    EXPECT_THAT(order, ElementsAre(11, 12, 91, 20, 40, 50, 60, 70, 11));
    robot::pressKey(key::kTab, key::kShiftModifier);
    EXPECT_EQ(window.keyboardFocus(), control(70));
}

TEST_F(Controls, TextsThatDoNotFitAreMeasured)
{
    EXPECT_THAT(robot::clippedControls(window), IsEmpty());
    const String word(30, u'W');
    control(80).setData(tag::kText, word);
    control(11).setTitle(word);
    control(12).setTitle(word);
    EXPECT_THAT(robot::clippedControls(window), ElementsAre(control(11), control(12), control(80)));
    // The best size keeps the width of 80 and grows in height alone.
    EXPECT_EQ(control(80).bestBounds()->width(), 80);
    EXPECT_GT(control(80).bestBounds()->height(), 3 * 14);
}

} // namespace
} // namespace test
