/*
 * Checks modal alerts by letting a simulated user act while run is looping. Since run returns only
 * after an answer, the actions are queued with whenIdle beforehand and take place inside the loop.
 * One test runs no loop and measures the layout instead.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

using Alerts = ToolboxTest;

TEST_F(Alerts, AnswerWithTheButtonThatTheUserMeans)
{
    using Answer = std::function<void(const Alert&)>;
    const Answer closeBox = [](const Alert& alert) { robot::clickCloseBox(alert.window()); };
    const auto press = [](char16_t character) { return [=](const Alert&) { robot::pressKey(character); }; };
    const AlertParameters two{.cancelText = u"", .cancelButton = kAlertCancel};
    const struct {
        AlertParameters parameters;
        Answer answer;
        AlertItem item;
    } cases[] = {
        {{}, closeBox, kAlertOK},
        {two, closeBox, kAlertCancel},
        {two, press(key::kEnter), kAlertOK},
        {two, press(key::kEscape), kAlertCancel},
        {{.cancelText = u"", .defaultButton = kAlertCancel}, press(key::kReturn), kAlertCancel},
        {{.cancelText = u"", .defaultButton = kAlertCancel}, closeBox, kAlertCancel},
        {{.otherText = u"Else"},
         [](const Alert& alert) { robot::click(alert.button(kAlertOther)); },
         kAlertOther},
    };
    // Return and Enter press the default button. The close box means the cancel button where one
    // is named; in the rows without one it gives the default, which is OK in the first and Cancel
    // in the sixth.
    for (const auto& each : cases) {
        Alert alert(AlertType::Caution, u"Sure?", u"", each.parameters);
        // The action captures the alert and the row by reference, which holds because run finishes
        // before either goes out of scope.
        whenIdle([&] { each.answer(alert); });
        EXPECT_EQ(alert.run(Alert::standardFilter), each.item) << "case " << &each - cases;
    }
    EXPECT_FALSE(frontWindow());
}

TEST_F(Alerts, AFilterMayRunTheLoopItselfAndSeesLaterActivations)
{
    Alert alert(AlertType::Stop, u"Sure?", u"", {});
    const Alert::Filter inner = [&](Alert&, const Event& event, AlertItem& item) {
        log.push_back(event.type() == event::kKeyDown ? "key" : "activated");
        item = kAlertCancel;
        // The key press also sets an item, but returning false keeps the loop going until the
        // activation arrives.
        return event.type() == event::kWindowActivated;
    };
    const Alert::Filter outer = [&](Alert& self, const Event& event, AlertItem& item) {
        log.push_back(event.type() == kAlertIdleEvent ? "idle" : "other");
        // The first idle event starts a second loop inside the first. The queued key and
        // activation then reach the inner filter, and its item is passed out as the answer of the
        // outer run.
        item = self.run(inner);
        return true;
    };
    whenIdle([] { robot::type(u"."); });
    whenIdle([&] { robot::activate(alert.window()); });
    EXPECT_EQ(alert.run(outer), kAlertCancel);
    EXPECT_THAT(log, ElementsAre("idle", "key", "activated"));
}

TEST_F(Alerts, GrowToHoldTheirTexts)
{
    // There are no spaces to break at, so wrapping cannot rely on word boundaries.
    const String text(300, u'm');
    const Alert alert(AlertType::Note, text, text,
                      {text.substr(0, 30), u"", u"", kAlertOK, kAlertCancel, true});
    const Rect port = alert.window().portBounds();
    EXPECT_THAT(robot::clippedControls(alert.window()), IsEmpty());
    EXPECT_LT(alert.window().findControl(kAlertExplanation).bounds().bottom,
              alert.button(kAlertOK).bounds().top);
    // A 30-letter button title stretches the row, so both its ends are checked: Help on the left
    // and OK on the right.
    EXPECT_GT(alert.button(kAlertHelp).bounds().left, 0);
    EXPECT_LT(alert.button(kAlertOK).bounds().right, port.right);
    EXPECT_LT(alert.button(kAlertOK).bounds().bottom, port.bottom);
}

TEST_F(Alerts, GiveTheFrontBackToTheWindowThatRaisedThem)
{
    const Window asking = make("");
    const Window other = make("");
    asking.show();
    {
        // The scope destroys the alert before the front window is checked. The other window was
        // shown in the meantime, so going by the most recently shown window would pick the wrong
        // one.
        Alert alert(AlertType::Caution, u"Sure?", u"", {});
        whenIdle([&] {
            other.show();
            robot::activate(alert.window());
            robot::click(alert.button(kAlertOK));
        });
        EXPECT_EQ(alert.run(Alert::standardFilter), kAlertOK);
    }
    EXPECT_EQ(frontWindow(), asking);
}

} // namespace
} // namespace test
