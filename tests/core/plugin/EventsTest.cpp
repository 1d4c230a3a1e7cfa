/*
 * Sends clicks, keys and events to a running dialog and checks what the core makes of them. The
 * fixture records both ends: the calls that reach the plug-in, through takeCalls, and the commands
 * that get past the core to the printing system. Since takeCalls also empties the record, each
 * comparison covers only what happened since the one before.
 */
#include "platform/toolbox/Events.h"

#include "core/plugin/DialogRequests.h"
#include "core/plugin/ListScrolling.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/Robot.h"
#include "tests/core/plugin/RecordedDialog.h"

namespace test {
namespace {

using namespace platform;

class Events : public RecordedDialog {
protected:
    // Drops the calls made by starting, so that a test sees only those it causes.
    Events()
    {
        dialog.start();
        takeCalls();
    }

    bool printed() const { return PDECoreIsPrintedArgument(dialog.session()); }

    void preview() const
    {
        Event event = commandEvent(command::kPreview);
        dialog.window().send(event);
    }

    std::vector<FourCC> commands; ///< those that got past the core to the printing system

private:
    // Declared after the vector it fills, so it is removed before the vector is destroyed. As a
    // member it is also installed before the constructor's body starts the dialog.
    InstalledHandler m_host =
        dialog.window().installHandler({event::kCommand}, [this](HandlerCall&, Event& event) {
            commands.push_back(event.get(parameter::kCommand).value());
            return kNoError;
        });
};

TEST_F(Events, PrintAndPreviewAskThePlugInFirst)
{
    const std::pair<FourCC, std::function<void()>> ways[] = {
        {command::kOK, [&] { robot::click(dialog.window().defaultButton()); }},
        {command::kOK, [] { robot::pressKey(key::kReturn); }},
        {command::kPreview, [&] { preview(); }},
    };
    for (const auto& [command, ask] : ways) {
        // The previous round ended with a refusal, which would otherwise still hold.
        answers.clear();
        ask();
        EXPECT_EQ(takeCalls(), (Calls{"Update", "OK"}));
        EXPECT_TRUE(printed());

        answers["OK"] = refuse;
        ask();
        // A refusal opens the pane again and updates it. The original command stops here, and
        // kPrintRefusedCommand goes on in its place.
        EXPECT_EQ(takeCalls(), (Calls{"Update", "OK", "Open", "Update"}));
        EXPECT_FALSE(printed());
        EXPECT_EQ(std::exchange(commands, {}), (std::vector{command, kPrintRefusedCommand}));
    }
    // Three refusals have reopened the pane by now, and none may have added a second frame.
    EXPECT_EQ(dialog.pane().children().size(), 1U);
}

TEST_F(Events, ARefusalDoesNotOpenAPaneThatIsNotShown)
{
    dialog.close();
    answers["OK"] = refuse;
    robot::click(dialog.window().defaultButton());
    EXPECT_EQ(takeCalls(), (Calls{"Close", "Update", "OK"}));
}

TEST_F(Events, ADefaultButtonHitThatFollowsFromAnotherButtonSkipsThePlugIn)
{
    // Performs the input, drops the calls it caused, then sends a bare hit on the default button
    // and tells whether the plug-in was called.
    const auto asksPlugIn = [&](const std::function<void()>& input) {
        input();
        takeCalls();
        Event hit(event::kControlHit);
        dialog.window().defaultButton().send(hit.set(parameter::kControl, dialog.window().defaultButton()));
        return !takeCalls().empty();
    };
    const Control reset = dialog.context().resetButton;

    EXPECT_FALSE(asksPlugIn([&] { robot::click(reset); }));
    EXPECT_TRUE(asksPlugIn([] {})) << "each hit forgets the input before it";
    EXPECT_TRUE(asksPlugIn([&] { robot::click(dialog.window().cancelButton()); }));
    EXPECT_FALSE(asksPlugIn([&] {
        dialog.window().setKeyboardFocus(reset);
        robot::pressKey(key::kSpace);
    }));

    // The key press is a newer input than the click, so the plug-in is asked again. The click's
    // own calls are still in the record, hence Contains.
    robot::click(reset);
    robot::pressKey(key::kReturn);
    EXPECT_THAT(takeCalls(), testing::Contains("OK"));
}

TEST_F(Events, TheTrayListScrollsByArrowKeysAndGivesUpTheKeyboardWhenHidden)
{
    const PDECoreContext& context = dialog.context();
    ASSERT_EQ(EmbedControlsFromNib(u"Frame", u"DetailInfo", context.detailGroup), kNoError);
    const DataBrowser list(dialog.control(kFoliosetTrayListID));
    list.addNumberedItems(50);
    ASSERT_TRUE(robot::choose(context.viewSwitch, u"Trays"));
    EXPECT_EQ(takeCalls(), Calls{"Update by user"});

    dialog.window().setKeyboardFocus(list.control());
    for (const char16_t arrow : {key::kDown, key::kDown, key::kDown, key::kUp})
        robot::pressKey(arrow);
    // Each key moves 11: 0, 11, 22, 33 and back to 22. Nothing gets selected on the way.
    EXPECT_EQ(list.scrollPosition().top, 22);
    EXPECT_EQ(list.selection(), 0U);

    ASSERT_TRUE(robot::choose(context.viewSwitch, u"Preview"));
    EXPECT_FALSE(list.control().isShowing());
    EXPECT_NE(dialog.window().keyboardFocus(), list.control());
}

TEST(ListScrolling, StopsAtTheEdges)
{
    // From 11 a full step would reach 22, so it stops at the limit of 20. A position already past
    // the limit, 25, is not pulled back.
    for (const auto& [from, to] : {std::pair{0, 11}, {11, 20}, {19, 20}, {20, 20}, {25, 25}})
        EXPECT_EQ(ScrolledForward(from, 20), to) << from;
    EXPECT_EQ(ScrolledForward(0, -30), 0) << "a list that fits";
    // From 21 a step would leave 10, less than another step, so it goes right to 0.
    for (const auto& [from, to] : {std::pair{22, 11}, {21, 0}, {11, 0}, {5, 5}})
        EXPECT_EQ(ScrolledBack(from), to) << from;
}

TEST_F(Events, AResizeRequestNamesThePaneAndTheHeight)
{
    std::optional<Event> request;
    const InstalledHandler host =
        dialog.window().installHandler({kResizeRequestEvent}, [&](HandlerCall&, Event& event) {
            request = event;
            // Only looks on: the event stays unhandled for whoever comes next.
            return kEventNotHandled;
        });
    EXPECT_EQ(PDECoreResizePDEArgument(300, dialog.session()), kNoError);
    EXPECT_EQ(request.value().get(parameter::kControl), dialog.pane());
    EXPECT_EQ(request.value().get(kPaneHeightParameter), 300U);
}

} // namespace
} // namespace test
