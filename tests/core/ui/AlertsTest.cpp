/*
 * Drives the two alert functions as a user would, with clicks, keys and window activation, and
 * checks the item they return. An alert call returns only when the alert has been answered or has
 * cancelled itself, so a test queues its actions with whenIdle before making the call. Both forms
 * take the same request; the second also cancels itself when it is reactivated after the
 * preferences have changed.
 */
#include "core/ui/Alerts.h"

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace core;
using namespace platform;

struct Alerts : testing::Test {
    Alerts() { dialog.start(); }

    // Looks the button up through the dialog's context, so it is useful only while an alert is up.
    // A missing item gives a control that tests false.
    Control button(AlertItem item) const
    {
        return dialog.context().alertWindow.findControl({kAlertSignature, item});
    }

    // Must stay declared before the dialog, whose initializer calls createJob on it.
    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    const AlertRequest question{.message = u"Go on?", .buttons = AlertButtons::OKCancel};
};

TEST_F(Alerts, HaveTheButtonsAskedForAndAreKnownToTheContextWhileTheyAreUp)
{
    for (const AlertButtons buttons :
         {AlertButtons::OK, AlertButtons::OKCancel, AlertButtons::OKCancelOther}) {
        // The value of the button set equals the number of its last item, so it serves as the
        // button to click, the expected answer and, plus one, the item that must not exist.
        const auto last = static_cast<AlertItem>(buttons);
        whenIdle([&] {
            EXPECT_EQ(dialog.context().alertWindow, frontWindow());
            EXPECT_EQ(button(kAlertOK).title(), u"OK");
            EXPECT_FALSE(button(last + 1));
            robot::click(button(last));
        });
        const AlertRequest request{.buttons = buttons, .cancelText = u"Stop", .otherText = u"Later"};
        EXPECT_EQ(MyShowAlertArgument(request, dialog.session()), last);
        EXPECT_FALSE(dialog.context().alertWindow);
    }
}

TEST_F(Alerts, TheSecondFormAnswersItsKeys)
{
    // The unmodified period comes first: had it cancelled the alert, the answer would not be OK.
    whenIdle([] {
        robot::pressKey(u'.');
        robot::pressKey(key::kEnter);
    });
    EXPECT_EQ(MyShowAlertForActEvtArgument(question, dialog.session()), kAlertOK);
    whenIdle([] { robot::pressKey(u'.', key::kCommandModifier); });
    EXPECT_EQ(MyShowAlertForActEvtArgument(question, dialog.session()), kAlertCancel);
}

TEST_F(Alerts, OnlyTheSecondFormCancelsItselfAndOnlyAfterThePreferencesChanged)
{
    const auto comeBack = [] {
        Event activated(event::kWindowActivated);
        frontWindow().send(activated);
    };
    // The click waits for a later idle turn, so the alert has handled the activation by then and
    // could already have cancelled itself.
    const auto comeBackAndAgree = [&] {
        comeBack();
        whenIdle([&] { robot::click(button(kAlertOK)); });
    };

    whenIdle(comeBackAndAgree);
    EXPECT_EQ(MyShowAlertForActEvtArgument(question, dialog.session()), kAlertOK);

    // Written after the dialog has started, so the alert sees a change. The same activation left
    // the alert open before this.
    printer.writeList(ScratchPrinter::kPreferences, Dictionary{{u"LastUpdated.Folioset", 1}});
    whenIdle(comeBackAndAgree);
    EXPECT_EQ(MyShowAlertArgument(question, dialog.session()), kAlertOK);
    // No click is queued here: the activation alone has to end the alert.
    whenIdle(comeBack);
    EXPECT_EQ(MyShowAlertForActEvtArgument(question, dialog.session()), kAlertCancel);
}

} // namespace
} // namespace test
