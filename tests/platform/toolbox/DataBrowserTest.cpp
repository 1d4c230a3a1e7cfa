/*
 * Drives a list control through simulated clicks, keys and direct calls, and checks the
 * notifications, selection, data requests and scroll positions that result. The fixture fills the
 * list with three numbered rows, logs its notifications, selects row 1 and then empties the log. A
 * test that sets `reaction` acts from inside a notification, which is how a change made in the
 * middle of another is checked.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

#include <set>

namespace test {
namespace {

class List : public ToolboxTest {
protected:
    List()
    {
        open(R"(<list id="3" at="0 0 200 40"><column property="name" width="90"/></list>)");
        list = DataBrowser(control(3));
        list.addNumberedItems(3);
        list.setCallbacks({.notification = [this](const DataBrowser&, ItemID item, ItemMessage message) {
            // Messages other than `Selected` and `SelectionChanged` get the minus sign.
            const char* const sign = message == ItemMessage::Selected ? "+" : "-";
            log.push_back(message == ItemMessage::SelectionChanged ? "changed" : sign + std::to_string(item));
            // Emptied before it is called, because a reaction that selects or removes rows brings
            // further notifications through here and must not start itself again.
            if (reaction && message == reactTo)
                std::exchange(reaction, nullptr)();
        }});
        list.select(1);
        log.clear();
    }

    DataBrowser list{Control()};
    ItemMessage reactTo = ItemMessage::Deselected;
    /// Runs once, inside a notification.
    std::function<void()> reaction;
};

TEST_F(List, ChangesOfSelectionAreToldAtOnce)
{
    robot::selectRow(control(3), 3);
    EXPECT_THAT(takeLog(), ElementsAre("-1", "+3", "changed"));
    robot::pressKey(key::kUp);
    EXPECT_THAT(takeLog(), ElementsAre("-3", "+2", "changed"));
    list.select(2);
    list.select(9);
    EXPECT_FALSE(robot::selectRow(control(3), 4));
    EXPECT_THAT(takeLog(), IsEmpty());

    reaction = [&] { EXPECT_EQ(list.itemCount(), 0U); };
    list.removeAllItems();
    EXPECT_THAT(takeLog(), ElementsAre("-2", "changed"));
}

TEST_F(List, ACallbackCanRefuseToLeaveARow)
{
    // Runs at "-1", when no row is selected. Its own choice of row 1 wins over the click, even
    // after an alert has run, so "+2" is not logged and "changed" comes once.
    reaction = [&] {
        EXPECT_EQ(list.selection(), 0U);
        showAlert();
        list.select(1);
    };
    robot::selectRow(control(3), 2);
    EXPECT_THAT(takeLog(), ElementsAre("-1", "+1", "changed"));
    EXPECT_EQ(list.selection(), 1U);

    robot::selectRow(control(3), 2);
    EXPECT_EQ(list.selection(), 2U);
}

TEST_F(List, ACallbackMayRemoveTheItemsOrDisposeTheWindow)
{
    reaction = [&] { list.removeAllItems(); };
    robot::selectRow(control(3), 2);
    EXPECT_THAT(takeLog(), ElementsAre("-1", "changed"));

    list.addNumberedItems(2);
    reactTo = ItemMessage::Selected;
    reaction = [&] { window.dispose(); };
    list.select(2);
    // The refilled list had no selection, so no minus entry comes first, and disposing the window
    // cuts off the "changed" that would follow.
    EXPECT_THAT(takeLog(), ElementsAre("+2"));
    EXPECT_FALSE(list);
}

TEST_F(List, AClickBelowTheRowsEmptiesTheSelectionUnlessForbidden)
{
    control(3).setBounds({0, 0, 200, 200});
    list.setSelectionFlags(DataBrowser::kNeverEmptySelection);
    robot::click(control(3));
    EXPECT_EQ(list.selection(), 1U);
    list.setSelectionFlags(DataBrowser::kResetSelection);
    robot::click(control(3));
    // The first click added no entries, because `kNeverEmptySelection` kept row 1 selected.
    EXPECT_THAT(log, ElementsAre("-1", "changed"));
}

TEST_F(List, OnlyTheCellsThatAreDrawnAreAskedFor)
{
    std::set<ItemID> asked;
    list.setCallbacks({.itemData = [&](const DataBrowser&, ItemID item, FourCC, ItemData&, bool) {
        asked.insert(item);
        return kNoError;
    }});
    list.addNumberedItems(100);
    list.reveal(50, DataBrowser::Reveal::Centered);
    list.updateItems();
    // Updating asks for nothing by itself; the data is fetched when the pending drawing is
    // handled.
    EXPECT_THAT(asked, IsEmpty());
    handlePendingEvents();
    EXPECT_THAT(asked, ElementsAre(49, 50, 51));
}

TEST_F(List, ScrollsInPixelsAsFarAsItsContentGoes)
{
    EXPECT_TRUE(list.metrics().hasVerticalScrollBar);
    EXPECT_FALSE(list.metrics().hasHorizontalScrollBar);
    list.setScrollPosition({11, 11});
    EXPECT_EQ(list.scrollPosition(), (DataBrowser::ScrollPosition{11, 0}));
    list.setScrollPosition({99, 0});
    EXPECT_EQ(list.scrollPosition().top, 20);

    list.setColumn("name"_cc, {.title = u"Name", .width = 300});
    list.setScrollPosition({0, 999});
    const DataBrowser::Metrics metrics = list.metrics();
    EXPECT_GT(metrics.headerHeight, 0);
    // The column now overruns the 200 pixel control, so 999 is cut to that excess plus the inset
    // and 6 more.
    EXPECT_EQ(list.scrollPosition().left, metrics.columnWidth - 200 + metrics.scrollBarInset.right + 6);
}

TEST_F(List, OnlyAListWithASortColumnSorts)
{
    const DataBrowser sorted(make(R"(<list id="3" sort="name"/>)").findControl({"Test"_cc, 3}));
    for (const DataBrowser& each : {list, sorted}) {
        each.setCallbacks({.compare = [](const DataBrowser&, ItemID a, ItemID b, FourCC) { return a > b; }});
        each.addNumberedItems(3);
    }
    // The fixture had already added 1 to 3 here, and adding them again makes no duplicates.
    EXPECT_THAT(list.items(), ElementsAre(1, 2, 3));
    EXPECT_THAT(sorted.items(), ElementsAre(3, 2, 1));
}

} // namespace
} // namespace test
