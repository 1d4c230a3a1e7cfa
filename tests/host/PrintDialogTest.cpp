/*
 * Drives print dialogs with robot clicks and keys and checks them mostly by what the recorder
 * bundles logged. Reading the log with calls() also empties it, so each expectation covers just
 * the steps since the previous reading, and a reading whose result is dropped clears what came
 * before. Bundles are installed before createDialog, which already runs their Prologue and
 * Initialize.
 */
#include "host/scenario/Screen.h"
#include "platform/toolbox/Robot.h"
#include "tests/host/RecorderFixture.h"

namespace test {
namespace {

using namespace host;
using namespace platform;
using testing::HasSubstr;
using Outcome = PrintDialog::Outcome;
using PrintDialogTest = RecorderFixture;

void click(const PrintDialog& dialog, ControlID id)
{
    EXPECT_TRUE(robot::click(dialog.window().findControl(id)));
}

TEST_F(PrintDialogTest, DrivesItsExtensionsFromPrologueToRelease)
{
    // Installed in reverse, to show that the dialog's order does not follow that of installation.
    // Only A is opened, since its pane is the one shown first.
    install("B");
    install("A");
    auto dialog = createDialog();
    dialog->show();
    EXPECT_EQ(calls(), "A.Prologue A.Initialize B.Prologue B.Initialize A.Open");
    EXPECT_EQ(shownText(findInFrontWindow(kPaneChooser)), "A pane");
    EXPECT_THAT(robot::clippedControls(dialog->window()), testing::IsEmpty());

    // Choosing the pane that is already shown succeeds without a call to the extension.
    EXPECT_TRUE(dialog->choosePane("A"));
    EXPECT_EQ(calls(), "");
    EXPECT_TRUE(dialog->choosePane("Summary"));
    EXPECT_EQ(calls(), "A.Save A.Close");
    EXPECT_TRUE(dialog->choosePane("B"));
    EXPECT_EQ(calls(), "B.Open");

    // Both extensions are saved twice here, A too although its pane is closed, and only the pane
    // on show is closed afterwards.
    click(*dialog, kPrintButton);
    EXPECT_EQ(dialog->outcome(), Outcome::Printed);
    EXPECT_EQ(calls(), "A.Save B.Save A.Save B.Save B.Close");
    // Extensions are taken down in reverse order of loading. The log is a file, so it can still be
    // read after the dialog is gone.
    dialog.reset();
    EXPECT_EQ(calls(), "B.Terminate B.Release B.Unload A.Terminate A.Release A.Unload");
    EXPECT_THAT(visibleWindows(), testing::IsEmpty());
}

TEST_F(PrintDialogTest, EachWayOfCancellingSavesNothingAndLeavesOtherDialogsOpen)
{
    install("A");
    const auto other = createDialog();
    other->show();
    // The cancel button, the close box and the Escape key. The key names no dialog, so it has to
    // reach the one shown last and not the other.
    const std::function<void(const PrintDialog&)> ways[] = {
        [](const PrintDialog& dialog) { click(dialog, kCancelButton); },
        [](const PrintDialog& dialog) { robot::clickCloseBox(dialog.window()); },
        [](const PrintDialog&) { robot::pressKey(u'\x1B'); },
    };
    for (const auto& cancel : ways) {
        const auto dialog = createDialog();
        dialog->show();
        // Drops the calls made up to Open, and from the second round on also those of the previous
        // dialog's release.
        calls();
        cancel(*dialog);
        EXPECT_EQ(dialog->outcome(), Outcome::Cancelled);
        EXPECT_EQ(calls(), "A.Close");
    }
    EXPECT_EQ(other->outcome(), Outcome::Pending);
}

TEST_F(PrintDialogTest, ASaveThatFailsIsNoPrint)
{
    install("A");
    // The recorder fails in Save only, so the dialog gets as far as printing before anything goes
    // wrong.
    install("FailingSave");
    const auto dialog = createDialog();
    dialog->show();
    click(*dialog, kPrintButton);
    EXPECT_EQ(dialog->outcome(), Outcome::Failed);
    EXPECT_THAT(dialog->failure(), HasSubstr("FailingSave"));
}

TEST_F(PrintDialogTest, APaneThatDoesNotOpenGivesWayToANoticeAndIsNotClosed)
{
    install("FailingOpen");
    const auto dialog = createDialog();
    dialog->show();
    EXPECT_TRUE(findInFrontWindow(kNotice).isShowing());
    EXPECT_FALSE(findInFrontWindow({"Test"_cc, 1}).isShowing());
    // Drops the failed Open from the log, so that the empty log below proves that neither Save nor
    // Close followed.
    calls();
    dialog->choosePane("Summary");
    EXPECT_FALSE(findInFrontWindow(kNotice).isShowing());
    EXPECT_EQ(calls(), "");
}

TEST_F(PrintDialogTest, BundlesThatStayOutKeepTheirReasonsAndAreTakenDownAsFarAsTheyGot)
{
    for (const char* name : {"Declining", "FailingInitialize", "FailingPrologue", "Huge"})
        install(name);
    // install returns the copied bundle, which is then spoiled. Neither of these two gets to run
    // any code, so they are missing from the calls below.
    std::filesystem::remove(install("NoInfo") / "Info.plist");
    replaceRealFile(install("NoLibrary") / "Recorder.so", "not a library");

    const auto dialog = createDialog();
    // A bundle that fails in Prologue gets no Terminate, as it has made no context yet. Huge
    // passes Prologue and is then refused for its size, so it gets Terminate without Initialize.
    EXPECT_EQ(
        calls(),
        "Declining.Prologue Declining.Initialize Declining.Terminate Declining.Release Declining.Unload "
        "FailingInitialize.Prologue FailingInitialize.Initialize FailingInitialize.Terminate "
        "FailingInitialize.Release FailingInitialize.Unload "
        "FailingPrologue.Prologue FailingPrologue.Release FailingPrologue.Unload "
        "Huge.Prologue Huge.Terminate Huge.Release Huge.Unload");
    std::vector<std::string> reasons;
    // Declining stays out by its own choice, which is a reason but not a fault.
    for (const Extension& extension : dialog->extensions()) {
        reasons.push_back(extension.reasonForStayingOut());
        EXPECT_EQ(extension.isFaulty(), extension.name() != "Declining");
    }
    EXPECT_THAT(reasons, testing::ElementsAre(HasSubstr("this printer"), HasSubstr("Initialize"),
                                              HasSubstr("Prologue"), HasSubstr("larger"),
                                              HasSubstr("Info.plist"), HasSubstr("Recorder.so")));

    dialog->show();
    EXPECT_THAT(shownText(findInFrontWindow(kNotice)), HasSubstr("No extension"));
    click(*dialog, kPrintButton);
    EXPECT_EQ(dialog->outcome(), Outcome::Printed);
    EXPECT_EQ(calls(), "");
}

} // namespace
} // namespace test
