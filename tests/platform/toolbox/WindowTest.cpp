/*
 * Checks how windows route keys and clicks to their buttons, how activation follows the front
 * window, how modal loops nest and what remains of a window after it is disposed. Handlers write
 * to the shared log, whose order is the main evidence. Since `runModal` blocks, whatever should
 * happen during it is queued with `whenIdle` beforehand, and one of those tasks or a handler must
 * end the loop.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

using Windows = ToolboxTest;

const std::string kButtons = R"(<button id="1" at="0 0 80 24" command="ok  "/>
                                <button id="2" at="90 0 80 24" command="not!"/>)";

TEST_F(Windows, ReturnEscAndTheCloseBoxHitTheirButtonsWithoutAClick)
{
    open(kButtons);
    record(window, event::kControlClick, "click");
    recordHits();
    for (const char16_t character : {key::kReturn, key::kEnter, key::kEscape})
        robot::pressKey(character);
    robot::clickCloseBox(window);
    // Return and Enter hit button 1, Escape and the close box button 2, and no "click" entry
    // appears between them.
    EXPECT_THAT(takeLog(), ElementsAre("1=0", "1=0", "2=0", "2=0"));

    control(1).setEnabled(false);
    robot::pressKey(key::kReturn);
    // With key presses consumed at the window, Escape no longer reaches the cancel button.
    consume(window, event::kKeyDown);
    robot::pressKey(key::kEscape);
    EXPECT_THAT(log, IsEmpty());

    // This window has no buttons, so the close box issues a command instead. Nobody acts on it
    // here, and the window stays open.
    open("");
    std::optional<FourCC> issued;
    observe(window, event::kCommand, [&](const Event& event) { issued = event.get(parameter::kCommand); });
    robot::clickCloseBox(window);
    EXPECT_EQ(issued, command::kClose);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(Windows, TheFrontWindowIsTheActiveOne)
{
    const Window a = make("");
    const Window b = make("");
    record(a, event::kWindowActivated, "a");
    record(b, event::kWindowActivated, "b");
    record(b, event::kWindowShown, "shown");
    record(b, event::kWindowHiding, "hiding");
    record(b, event::kWindowHidden, "hidden");

    a.show();
    b.show();
    b.select();
    a.select();
    handlePendingEvents();
    // Selecting `b` while it is already in front adds no entry.
    EXPECT_THAT(takeLog(), ElementsAre("a", "shown", "b", "a"));
    EXPECT_THAT(visibleWindows(), ElementsAre(a, b));

    robot::activate(b);
    b.hide();
    b.show();
    b.dispose();
    // Hiding `b` activates `a`, and showing it takes the activation back. Disposing it activates
    // `a` again but sends no "hiding" or "hidden".
    EXPECT_THAT(takeLog(), ElementsAre("b", "hiding", "hidden", "a", "shown", "b", "a"));
}

TEST_F(Windows, HandlersThatSelectEachOtherComeToAnEnd)
{
    const Window a = make("");
    const Window b = make("");
    a.show();
    b.show();
    observe(a, event::kWindowActivated, [&](const Event&) { b.select(); });
    robot::activate(a);
    EXPECT_EQ(frontWindow(), b);

    observe(b, event::kWindowActivated, [&](const Event&) { a.select(); });
    // Each handler now hands the front to the other window. The chain has to stop by itself, and
    // it stops with the window the user chose.
    robot::activate(a);
    handlePendingEvents();
    EXPECT_EQ(frontWindow(), a);
}

TEST_F(Windows, AModalWindowKeepsInputFromThoseShownBeforeIt)
{
    open(kButtons);
    const Window modal = make(kButtons);
    const Window later = make(kButtons);
    modal.show();
    whenIdle([&] {
        // Shown after the modal window, this one still takes input, while the window opened before
        // it is refused until `quitModal`.
        later.show();
        EXPECT_FALSE(robot::click(control(1)));
        EXPECT_FALSE(robot::activate(window));
        EXPECT_TRUE(robot::click(later.defaultButton()));
        EXPECT_TRUE(robot::click(modal.defaultButton()));
        modal.quitModal();
    });
    modal.runModal();
    EXPECT_TRUE(robot::click(control(1)));
}

TEST_F(Windows, IdleTasksRunInTheInnermostLoopThatGoesOn)
{
    open(kButtons + R"(<picture id="3" at="0 50 10 10"/>)");
    record(control(3), event::kControlDraw, "drawn");
    observe(control(1), event::kControlHit, [&](const Event&) {
        Alert(AlertType::Note, u"Inner", u"", {}).run({});
        log.push_back("unwound");
    });
    whenIdle([&] {
        log.push_back("first");
        robot::click(control(1));
    });
    // The first task is still inside its click when this one runs, in the alert's own loop, and
    // its Return ends the alert. The third task then waits for the outer loop, so "unwound" comes
    // before "last".
    whenIdle([&] {
        log.push_back("inside");
        robot::pressKey(key::kReturn);
    });
    whenIdle([&] {
        log.push_back("last");
        window.quitModal();
    });
    window.runModal();

    EXPECT_EQ(log.front(), "drawn");
    // Drawing may be repeated at other moments, so just its first place in the log is checked.
    std::erase(log, "drawn");
    EXPECT_THAT(log, ElementsAre("first", "inside", "unwound", "last"));
}

TEST_F(Windows, AWindowDisposedByItsOwnHandlerIsInertAtOnce)
{
    open(kButtons);
    const Control button = control(1);
    auto captured = std::make_shared<int>();
    const std::weak_ptr<int> watched = captured;
    record(window, event::kCommand, "command");
    // The handler takes over the one owning pointer, so `watched` shows how long the handler
    // itself exists. It must outlive the disposal and the alert while it is still running, and be
    // gone once the loop has returned.
    install(button, event::kControlHit, [&, captured = std::move(captured)](HandlerCall&, Event&) {
        window.dispose();
        showAlert();
        EXPECT_FALSE(window || button || watched.expired());
        button.setValue(1);
        EXPECT_EQ(button.value(), 0);
        EXPECT_EQ(button.data(tag::kFontStyle).status(), kInvalidControl);
        return kEventNotHandled;
    });
    whenIdle([&] { robot::click(button); });
    window.runModal();

    EXPECT_TRUE(watched.expired());
    // The button's command is not sent after its window was disposed during the hit.
    EXPECT_THAT(log, IsEmpty());
    // On a disposed window this returns at once instead of waiting for a `quitModal`.
    window.runModal();
}

TEST_F(Windows, ADisposedWindowIsFreedWithoutAnEventLoop)
{
    open(kButtons);
    const std::weak_ptr<WindowNode> first = window.node();
    observe(window, event::kCommand, [&](const Event&) { window.dispose(); });
    robot::click(control(1));

    open("");
    const std::weak_ptr<WindowNode> second = window.node();
    window.dispose();
    // The first window was disposed inside its own handler, the second outside any. Both nodes are
    // gone although the fixture still holds its `Window` copies, so those do not keep a node
    // alive.
    EXPECT_TRUE(first.expired() && second.expired());
}

TEST_F(Windows, MovingTheStructureKeepsTheContentsSize)
{
    open("");
    window.centerOnScreenOf({});
    handlePendingEvents();
    // The same size 40 pixels higher, frame included, so the content must still measure 300 by
    // 400.
    const Rect raised = window.structureBounds().offsetBy(0, -40);
    window.setStructureBounds(raised);
    EXPECT_EQ(window.structureBounds(), raised);
    EXPECT_EQ(window.portBounds(), (Rect{0, 0, 300, 400}));
}

} // namespace
} // namespace test
