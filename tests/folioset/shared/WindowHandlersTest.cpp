/*
 * Checks the stacking order of a dialog, its two sub-dialogs and an unrelated window after the
 * dialog is activated, or hidden and shown again. The fixture installs the handlers under test on
 * a running dialog, and the tests compare the visible windows, front first.
 */
#include "folioset/shared/WindowHandlers.h"

#include "core/ui/Windows.h"
#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace folioset::shared;
using platform::visibleWindows;
using testing::ElementsAre;

class PaneWindows : public testing::Test {
protected:
    PaneWindows()
    {
        dialog.start();
        for (Window* window : {&editor, &option, &other}) {
            *window = MyCreateWindowFromNib(u"Frame", u"ThreeControls").value();
            window->show();
        }
        const PrintSession session = dialog.session();
        m_handlers = InstallWindowHandlers(
            session,
            [=, this](const Event& event) {
                // The front window is kept in a member because hiding and showing arrive as
                // separate events, and the second needs what the first noted.
                return HandleWindowExpand(event, m_front, {editor, option}, session);
            },
            [=, this](const Event&) {
                return HandleWindowActivated({editor, option}, session);
            });
    }

    ~PaneWindows() override
    {
        // This runs before the members are destroyed, so the dialog still exists while the windows
        // go.
        for (Window* window : {&editor, &option, &other})
            DisposeWindow(*window);
    }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    Window editor;
    Window option;
    Window other;

private:
    Window m_front;
    WindowHandlers m_handlers;
};

TEST_F(PaneWindows, ActivatingTheDialogBringsItsSubDialogsAndThenItsAlertBack)
{
    dialog.window().select();
    EXPECT_THAT(visibleWindows(), ElementsAre(option, editor, dialog.window(), other));

    dialog.context().alertWindow = other;
    option.setReferenceConstant(kDisposingWindow);
    dialog.window().select();
    // The option window, marked as being disposed of, is passed over and falls behind the dialog;
    // the alert comes last and so ends up in front.
    EXPECT_THAT(visibleWindows(), ElementsAre(other, editor, dialog.window(), option));
}

TEST_F(PaneWindows, TheWindowThatWasInFrontWhenTheDialogHidIsInFrontAgain)
{
    dialog.window().hide();
    dialog.window().show();
    EXPECT_THAT(visibleWindows(), ElementsAre(other, option, editor, dialog.window()));
}

} // namespace
} // namespace test
