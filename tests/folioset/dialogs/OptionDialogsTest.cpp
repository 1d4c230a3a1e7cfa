/*
 * The staple, punch and index dialogs are opened directly from the plug-in's context, without
 * going through the editor except in the last test. A test sets the current list's entry and the
 * ticket, runs a dialog with a callback that works its controls, and then compares entry, ticket
 * and saved values. Ticket keys written out as literals hold the body's options, while the key
 * constants hold the list's.
 */
#include "core/plugin/Module.h"
#include "core/ui/ControlText.h"
#include "folioset/Factory.h"
#include "folioset/dialogs/OptionDesigns.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/DialogFixture.h"

#include <gmock/gmock.h>

namespace folioset {
namespace {

namespace robot = platform::robot;

constexpr std::int32_t kSwitch = 1000;
constexpr std::int32_t kEditorStapleButton = 3004;

Control inFront(std::int32_t id)
{
    // The lookup happens at each call, so with nested dialogs the id is searched for in the
    // topmost one only.
    return FindPlugInControl(platform::frontWindow(), id);
}

void click(std::int32_t id)
{
    EXPECT_TRUE(robot::click(inFront(id))) << id;
}

class OptionDialogs : public testing::Test {
protected:
    void start(StringView queue = u"Sample")
    {
        // The queue decides which options are available, so a test picks it here before it touches
        // the context.
        dialog.emplace(printer.createJob(queue), test::PlugIn{FOLIOSET_BUNDLE, FoliosetPluginFactory})
            .start();
    }

    FoliosetPluginContext& context() const { return *FoliosetPluginGetContextArgument(dialog->session()); }
    std::optional<String> ticket(StringView key) const { return dialog->ticket()[key].string(); }

    void run(const std::unique_ptr<CoreDialogData>& sub, const std::function<void()>& meanwhile) const
    {
        // This is queued first because opening blocks until the dialog closes. The callback must
        // end by closing it, or the test hangs.
        platform::whenIdle([&] {
            EXPECT_THAT(robot::clippedControls(sub->window), testing::IsEmpty());
            meanwhile();
        });
        EXPECT_EQ(CoreDialogOpenArgument(*sub, 0, std::nullopt, dialog->session()), kNoError);
    }

    // Members are destroyed in reverse order, so the dialog goes before the printer its job came
    // from.
    test::ScratchPrinter printer;
    std::optional<test::DialogFixture> dialog;
};

TEST_F(OptionDialogs, ShowTheListsOptionBesideTheBodysAndOKChangesThatListAlone)
{
    start();
    context().currentList = 1;
    context().currentEntry().stapleOption = u"2Staples";
    dialog->ticket().set(u"StapleOption", u"None");
    dialog->ticket().set(u"PunchOption", u"no such choice");

    run(context().stapleDlg, [&] {
        // The third choice is 2Staples, taken from the list and not from the body's None, which
        // the text beside it shows as Off.
        EXPECT_EQ(inFront(kStapleControls.popup).value(), 3);
        EXPECT_EQ(ticket(key::kStapleOption), u"2Staples");
        EXPECT_EQ(CopyStaticTextCFString(inFront(kStapleControls.bodyText)), u"Off");
        inFront(kStapleControls.popup).setValue(2);
        robot::pressKey(platform::key::kReturn);
    });
    run(context().punchDlg, [&] {
        // An option that matches no choice is shown as not set rather than as the first choice.
        EXPECT_EQ(CopyStaticTextCFString(inFront(kPunchControls.bodyText)), u"Not set");
        robot::choose(inFront(kPunchControls.popup), u"4 holes");
        click(kPunchControls.okButton);
    });
    EXPECT_EQ(context().currentEntry().stapleOption, u"1StapleRight");
    EXPECT_EQ(context().currentEntry().punchOption, u"4holes");
    EXPECT_EQ(ticket(key::kPunchOption), u"4holes");
    // OK puts the choice into the list's entry and the ticket; the dialog does not count as saved
    // and the preference file gets no key.
    EXPECT_FALSE(CoreDialogIsSaved(*context().punchDlg));
    EXPECT_FALSE(printer.readList(test::ScratchPrinter::kPreferences).contains(key::kPunchOption));

    // The next list, which has no options of its own, inherits none: not on screen, and not in a save.
    context().currentList = 2;
    const Dictionary saved;
    CoreDialogSaveData(*context().stapleDlg, saved, DataKind::Ticket);
    // This is the first staple choice, not the 1StapleRight that the previous list was just given.
    EXPECT_EQ(saved[key::kStapleOption].string(), u"1StapleLeft");
    run(context().punchDlg, [&] {
        EXPECT_EQ(inFront(kPunchControls.popup).value(), 1);
        click(kPunchControls.cancelButton);
    });
    // The popup showed its first choice, but cancelling must not turn that into an option of the
    // list.
    EXPECT_EQ(context().currentEntry().punchOption, std::nullopt);
}

TEST_F(OptionDialogs, CancelLeavesListAndTicketOnTheListsChoiceEvenAfterDefaults)
{
    start();
    context().currentEntry().punchOption = u"3holes";
    // The three ways out have to behave alike, and each pass begins with the entry the last one
    // left.
    const std::function<void()> ways[] = {
        [] { click(kPunchControls.cancelButton); },
        [] { robot::pressKey(platform::key::kEscape); },
        [] { robot::clickCloseBox(platform::frontWindow()); },
    };
    for (const auto& cancel : ways) {
        run(context().punchDlg, [&] {
            click(kPunchControls.defaultsButton);
            EXPECT_EQ(inFront(kPunchControls.popup).value(), 1);
            // Defaults changes the ticket at once, before any confirmation, so cancelling has to
            // put 3holes back and not merely close the window.
            EXPECT_EQ(ticket(key::kPunchOption), u"2holes");
            cancel();
        });
        EXPECT_EQ(context().currentEntry().punchOption, u"3holes");
        EXPECT_EQ(ticket(key::kPunchOption), u"3holes");
    }
}

TEST_F(OptionDialogs, OfferOnlyWhatThePpdAllows)
{
    start(u"Sample741");
    context().currentEntry().punchOption = u"4holes";
    run(context().punchDlg, [&] {
        // The choice is missing from the popup, so nothing is chosen, and the stored 4holes gives
        // way to 2holes on OK.
        EXPECT_FALSE(robot::choose(inFront(kPunchControls.popup), u"3 holes"));
        click(kPunchControls.okButton);
    });
    EXPECT_EQ(context().currentEntry().punchOption, u"2holes");
}

TEST_F(OptionDialogs, AKeyThatALoadLacksResetsPunchButNotStaple)
{
    start();
    const Dictionary allOff{{String(key::kStapleOff), u"True"}, {String(key::kPunchOff), u"True"}};
    const Dictionary saved;
    for (CoreDialogData* sub : {context().stapleDlg.get(), context().punchDlg.get()}) {
        CoreDialogLoadData(*sub, allOff, DataKind::Ticket);
        // The empty load is the point of the test: staple keeps its True, while punch falls back
        // to False and the preferences loaded afterwards do not raise it again.
        CoreDialogLoadData(*sub, {}, DataKind::Ticket);
        CoreDialogLoadData(*sub, allOff, DataKind::Preferences);
        CoreDialogSaveData(*sub, saved, DataKind::Ticket);
    }
    EXPECT_EQ(saved[key::kStapleOff].string(), u"True");
    EXPECT_EQ(saved[key::kPunchOff].string(), u"False");
}

TEST_F(OptionDialogs, IndexIsConfirmedAndSavesNothing)
{
    start();
    run(context().indexDlg, [] { click(kIndexControls.okButton); });
    EXPECT_TRUE(CoreDialogIsSaved(*context().indexDlg));

    const Dictionary saved;
    CoreDialogSaveData(*context().indexDlg, saved, DataKind::Ticket);
    EXPECT_TRUE(saved.empty());
    std::optional<String> title;
    CoreDialogGetTitle(*context().indexDlg, title);
    EXPECT_EQ(title, u"Index");
}

TEST_F(OptionDialogs, TerminateInsideNestedDialogsLeavesNoWindowBehind)
{
    start();
    // Both callbacks must be queued before the click at the end, which does not return while the
    // dialogs are open. The first opens the staple dialog from the editor, and the second then
    // runs with the main window, the editor and the staple dialog on screen.
    platform::whenIdle([] { click(kEditorStapleButton); });
    platform::whenIdle([&] {
        EXPECT_EQ(platform::visibleWindows().size(), 3U);
        dialog->terminate();
    });
    EXPECT_TRUE(robot::click(dialog->control(kSwitch)));
    EXPECT_THAT(platform::visibleWindows(), testing::ElementsAre(dialog->window()));
}

} // namespace
} // namespace folioset
