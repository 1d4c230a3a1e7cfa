#include "core/ui/Windows.h"

#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Nib.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace core;
using namespace platform;

struct Windows : testing::Test {
    Windows() { dialog.start(); }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
};

TEST_F(Windows, ANibsControlsMoveIntoThePaneWithTheirChildren)
{
    const Control pane = createUserPane(dialog.pane(), {100, 20, 300, 300});
    EXPECT_EQ(EmbedControlsFromNib(u"Frame", u"Missing", pane), kNibWindowNotFound);
    ASSERT_EQ(EmbedControlsFromNib(u"Frame", u"ThreeControls", pane), kNoError);

    EXPECT_EQ(pane.children().size(), 2U);
    EXPECT_EQ(dialog.control(1).bounds(), (Rect{110, 30, 130, 80}));
    EXPECT_EQ(dialog.control(3).bounds(), (Rect{115, 95, 135, 145}));
}

TEST_F(Windows, TheWaitWindowShowsItsMessageAboveTheMiddleOfTheScreen)
{
    const Window wait = WaitMessageStart(dialog.window());
    EXPECT_EQ(frontWindow(), wait);
    EXPECT_EQ(wait.findControl({CoreSignature, 5300}).data(tag::kText).value(),
              FindLocalized(u"WaitMessage", StringTable::Core));
    EXPECT_TRUE(robot::clippedControls(wait).empty());

    const int top = wait.structureBounds().top;
    wait.centerOnScreenOf(dialog.window());
    const int centred = wait.structureBounds().top;
    EXPECT_NEAR(top, centred * 2.0 / 3, 2) << "a window gets its frame only when it is shown";

    WaitMessageEnd(wait);
    EXPECT_EQ(frontWindow(), dialog.window());
}

} // namespace
} // namespace test
