/*
 * Takes a dialog through prologue, initialize, open, close, summary and terminate, and checks
 * which plug-in calls each step causes and in what order. The answers map makes a chosen call
 * fail, while the printer's files decide whether the plug-in takes part at all and how its view
 * starts. Those files are changed before the dialog that should read them is started.
 */
#include "core/plugin/Frame.h"
#include "platform/foundation/Files.h"
#include "platform/toolbox/Robot.h"
#include "tests/core/plugin/RecordedDialog.h"

namespace test {
namespace {

using platform::kExtensionTakesNoPart;
using Lifecycle = RecordedDialog;

TEST_F(Lifecycle, DrivesThePlugInFromPrologueToTerminate)
{
    // Held by reference, so the title read after initialize is the plug-in's own in place of the
    // first one.
    const platform::PaneDescription& description = dialog.description();
    EXPECT_EQ(description.kind, PlugInIdentifier);
    EXPECT_EQ(*description.title, u"Folioset");

    EXPECT_EQ(dialog.initialize(), kNoError);
    EXPECT_EQ(takeCalls(),
              (Calls{"Create", "Title", "Embed", "Load ticket", "Load preferences", "Save ticket"}));
    EXPECT_EQ(*description.title, u"Recorded");

    EXPECT_EQ(dialog.open(), kNoError);
    EXPECT_EQ(takeCalls(), (Calls{"Open", "Update", "Update"})) << "the second when the window is shown";
    // The pane has exactly the frame's size here, so centring does not move the frame.
    EXPECT_EQ(dialog.context().frame.bounds(), dialog.pane().bounds());
    EXPECT_TRUE(dialog.context().pluginPane.isShowing());
    EXPECT_THAT(platform::robot::clippedControls(dialog.window()), testing::IsEmpty());

    EXPECT_EQ(dialog.close(), kNoError);
    EXPECT_FALSE(dialog.pane().isEnabled());
    EXPECT_THAT(*dialog.summary(), testing::ElementsAre(testing::Pair("Title", "Value")));
    answers["Summary"] = refuse;
    EXPECT_EQ(dialog.summary().status(), kOwnFailure);
    EXPECT_EQ(dialog.terminate(), kNoError);
    // The click comes after terminate and must no longer reach the plug-in: the list below ends
    // with Release. Each summary accounts for one Update and one Summary, the refused one
    // included.
    platform::robot::click(dialog.window().defaultButton());
    EXPECT_EQ(takeCalls(), (Calls{"Close", "Update", "Summary", "Update", "Summary", "Release"}));
    EXPECT_FALSE(PDECoreIsInitializedArgument(dialog.session()));
}

TEST_F(Lifecycle, KnowsEachDialogsOwnPrinter)
{
    // Both dialogs are open at once, so each getter has to find its context by session and not by
    // the latest start.
    DialogFixture other(printer.createJob(u"Sample741"), fixturePlugIn());
    dialog.start();
    other.start();

    EXPECT_EQ(PDECoreGetPPDProductNameArgument(dialog.session()), u"761");
    EXPECT_EQ(PDECoreGetEncryptionKeyIDArgument(dialog.session()), 30);
    EXPECT_EQ(PDECoreGetPPDProductNameArgument(other.session()), u"741");
    EXPECT_EQ(PDECoreGetPrintQueueNameArgument(other.session()), u"Sample741");
    EXPECT_EQ(PDECoreGetEncryptionKeyIDArgument(other.session()), 31);
    EXPECT_TRUE(PDECoreIsEncryptionTargetArgument(u"CustomAESKeyInfo", other.session()));
    EXPECT_FALSE(PDECoreIsEncryptionTargetArgument(u"customaeskeyinfo", other.session()));
    EXPECT_THAT(*other.summary(), testing::IsEmpty());
}

TEST_F(Lifecycle, TakesNoPartWithoutAnEntryThatEnablesIt)
{
    const auto list = [](const std::string& root) { return "<plist>" + root + "</plist>"; };
    const auto entry = [&](const std::string& content) {
        return list("<dict><key>Folioset</key>" + content + "</dict>");
    };
    // The arrays are never closed, so the reader has to cope with both broken input and a depth of
    // 100,000 levels.
    std::string nested;
    for (int level = 0; level < 100'000; ++level)
        nested += "<array>";
    const std::string enabled = entry("<dict><key>Enable</key><true/></dict>");

    // The control case: this list lets the plug-in take part, so the refusals below are due to
    // what differs from it.
    printer.write(ScratchPrinter::kCustomization, enabled);
    EXPECT_EQ(DialogFixture(printer.createJob(), fixturePlugIn()).initialize(), kNoError);

    // The first list loses 12 characters, "</plist>" and the "ict>" before it, so it breaks off
    // inside a closing tag. Further down, Enable given as the string "true" does not count as a
    // boolean.
    const std::optional<std::string> lists[] = {
        enabled.substr(0, enabled.size() - 12),
        list("<array/>"),
        list(nested),
        entry("<true/>"),
        entry("<dict/>"),
        entry("<dict><key>Enable</key><false/></dict>"),
        entry("<dict><key>Enable</key><string>true</string></dict>"),
        std::nullopt,
    };
    for (const std::optional<std::string>& content : lists) {
        SCOPED_TRACE(content.value_or("no file").substr(0, 100));
        if (content)
            printer.write(ScratchPrinter::kCustomization, *content);
        else
            platform::removeFile(ScratchPrinter::kCustomization);
        EXPECT_EQ(DialogFixture(printer.createJob(), plugIn()).initialize(), kExtensionTakesNoPart);
        // The plug-in is not even asked to create its context.
        EXPECT_EQ(takeCalls(), Calls{});
    }
}

TEST_F(Lifecycle, TakesNoPartForAnotherModelAndSurvivesAHostThatGoesOn)
{
    // The new name begins with the old one, so a comparison of the beginning alone would wrongly
    // accept it.
    printer.replaceInPpd("*ModelName: \"TREVAL OSPREN corvane 761",
                         "*ModelName: \"TREVAL OSPREN corvane 761 PS");
    DialogFixture other(printer.createJob(), plugIn());
    EXPECT_EQ(other.initialize(), kExtensionTakesNoPart);

    // A host may go on calling after the refusal. These calls must neither reach the plug-in nor
    // write the preferences.
    other.save();
    other.summary();
    other.close();
    other.terminate();
    EXPECT_EQ(takeCalls(), Calls{});
    EXPECT_FALSE(platform::fileExists(ScratchPrinter::kPreferences));
}

TEST_F(Lifecycle, AHalfMadePlugInContextIsStillReleased)
{
    // The plug-in's Release has to cope with a context whose Create did not finish.
    answers["Create"] = refuse;
    EXPECT_EQ(dialog.initialize(), kExtensionTakesNoPart);
    dialog.terminate();
    EXPECT_EQ(takeCalls(), (Calls{"Create", "Release"}));
}

TEST_F(Lifecycle, ARefusedEmbeddingIsRepeatedByOpenOnANewFrame)
{
    answers["Embed"] = refuse;
    // A failed embedding does not fail initialize. It is tried again by open, which reports the
    // plug-in's own status if it fails once more.
    EXPECT_EQ(dialog.initialize(), kNoError);
    EXPECT_EQ(dialog.open(), kOwnFailure);
    EXPECT_FALSE(PDECoreIsOpenPDEArgument(dialog.session()));

    answers.clear();
    EXPECT_EQ(dialog.open(), kNoError);
    // Exactly one child: the frames of the two failed attempts are gone, and the context points to
    // the one in the pane.
    EXPECT_THAT(dialog.pane().children(), testing::ElementsAre(dialog.context().frame));
    takeCalls();
    // Shows that the controls on the new frame are connected, not merely drawn.
    EXPECT_TRUE(platform::robot::click(dialog.window().findControl({CoreSignature, kResetButtonID})));
    EXPECT_EQ(takeCalls(), (Calls{"Reset", "Update by user"}));
}

TEST_F(Lifecycle, TheFrameIsCentredEvenInAPaneThatIsTooNarrow)
{
    // The pane is 21 too narrow, and -21 / 2 is -10 in integer division, so the frame sticks out
    // by 10 on the left and 11 on the right.
    const platform::Rect pane = dialog.pane().bounds().resizedTo(kFrameWidth - 21, kFrameHeight);
    dialog.pane().setBounds(pane);
    dialog.start();
    EXPECT_EQ(dialog.context().frame.bounds(), pane.offsetBy(-10, 0).resizedTo(kFrameWidth, kFrameHeight));
}

TEST_F(Lifecycle, TheCustomizationChoosesAndFixesTheView)
{
    // Set to false, the first key selects the details view; the second then makes the switch
    // unusable, so the user cannot leave that view.
    printer.setInList(ScratchPrinter::kCustomization, {u"Folioset", u"PaperViewDefault"}, false);
    printer.setInList(ScratchPrinter::kCustomization, {u"Folioset", u"PaperViewFixed"}, true);
    dialog.start();
    EXPECT_EQ(PDECoreGetViewStateArgument(dialog.session()), kViewDetails);
    EXPECT_TRUE(dialog.context().detailGroup.isShowing());
    EXPECT_FALSE(dialog.context().previewGroup.isShowing());
    EXPECT_FALSE(dialog.context().viewSwitch.isUsable());
}

} // namespace
} // namespace test
