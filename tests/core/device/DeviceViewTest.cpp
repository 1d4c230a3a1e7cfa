/*
 * Drives the window that shows the printer's options with robot clicks and keys, often against an
 * Agent that reports the installed units. open, refresh and close act on the window of the current
 * dialog, while rows, layers, choice and pictureAt read back its list, its picture and the job
 * ticket. A dialog must be started before these are used, and starting another replaces it. Where
 * a window is modal, the steps meant for it are queued with whenIdle before the click that opens
 * it.
 */
#include "core/device/OptionList.h"
#include "core/device/PpdVersion.h"
#include "core/ui/ControlText.h"
#include "platform/foundation/System.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Robot.h"
#include "tests/core/device/DeviceFixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace core;
using namespace core::device;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
namespace robot = platform::robot;
namespace key = platform::key;

struct DeviceView : DeviceFixture {
    // Goes through the current dialog on each call, so it stays right after another start; a
    // reference kept from before would not.
    DeviceViewData& view() const { return dialog->context().deviceView; }
    bool isOpen() const { return static_cast<bool>(view().information.window); }
    Control control(std::int32_t id) const { return view().information.control(id); }
    String message() const { return CopyStaticTextCFString(control(kMessageText)).value(); }
    std::string choice(StringView keyword) const
    {
        return platform::toUtf8(dialog->ticket()[keyword].string().value_or(u"(none)"));
    }

    void open() const { ASSERT_TRUE(robot::click(dialog->context().deviceButton)); }
    void close() const { ASSERT_TRUE(robot::clickCloseBox(view().information.window)); }
    void refresh() const { ASSERT_TRUE(robot::click(control(kRefreshButton))); }

    /// The shown choices, with a star for the warning mark.
    std::vector<std::string> rows() const
    {
        const platform::DataBrowser list(control(kOptionList));
        std::vector<std::string> texts;
        for (const platform::ItemID item : list.items()) {
            texts.push_back((list.cell(item, kOptionNameColumn).icon ? "*" : "")
                            + platform::toUtf8(list.cell(item, kOptionChoiceColumn).text.value()));
        }
        return texts;
    }

    std::vector<std::string> layers() const
    {
        std::vector<std::string> names;
        for (const platform::Url& file : view().pictureList)
            names.push_back(std::filesystem::path(file.filePath().value()).stem());
        return names;
    }

    platform::Color pictureAt(int x, int y) const
    {
        const platform::Rect bounds = control(kPicture).bounds();
        // The position counts from the picture's top left corner, so it does not depend on where
        // the layout puts the picture.
        return robot::grab(view().information.window).value().pixel(bounds.left + x, bounds.top + y);
    }

    InstalledHandler recordCommands(std::vector<FourCC>& commands) const
    {
        // Returning kEventNotHandled lets the command go on to the dialog, so recording changes
        // nothing. The vector is captured by reference and must outlive the returned handler.
        return dialog->window().installHandler({platform::event::kCommand}, [&](auto&, Event& event) {
            commands.push_back(event.get(platform::parameter::kCommand).value());
            return kEventNotHandled;
        });
    }
};

TEST_F(DeviceView, RefreshFindsOtherUnitsAndTakesFromTheJobWhatTheyCannotDo)
{
    // The agent reports a stapler in place of the booklet finisher and does not know the punch
    // object, while the job below uses both units.
    const Agent agent(printer, {{kFinisherObject, "integer 1"}, {kPunchObject, ""}});
    start(agent.uri());
    for (const auto& [keyword, value] : std::map<StringView, StringView>{{u"StapleOption", u"CenterStaple"},
                                                                         {u"PunchSet", u"True"},
                                                                         {u"PunchOption", u"4holes"},
                                                                         {u"Fold", u"TriFold"}})
        dialog->job().applyOption(keyword, value);
    // The ticket is changed in place, so the comparison after opening needs a deep copy.
    const Value chosen = Value(dialog->ticket()).deepCopy();

    open();
    EXPECT_EQ(Value(dialog->ticket()), chosen);
    EXPECT_THAT(layers(), ElementsAre("printer", "trays", "finisher_Booklet", "folder", "punch", "inserter"));
    // Kept to show later that the picture was really drawn anew, not just that the list of layers
    // changed.
    const platform::Color bookletTray = pictureAt(38, 160);

    refresh();
    // The star marks the two rows whose unit differs from what was shown before the refresh.
    EXPECT_THAT(rows(),
                ElementsAre("*Staple finisher", "*Not installed", "Installed", "Installed", "Installed"));
    EXPECT_EQ(message(), Localized(u"SetteingMismatch", StringTable::Core));
    EXPECT_TRUE(control(kMessageIcon).isVisible());
    EXPECT_THAT(robot::clippedControls(view().information.window), IsEmpty());
    EXPECT_THAT(layers(), ElementsAre("printer", "trays", "finisher_Stapler", "folder", "inserter"));
    EXPECT_NE(pictureAt(38, 160), bookletTray);

    // The window forgets; the ticket does not.
    close();
    open();
    EXPECT_EQ(rows().front(), "Booklet finisher");
    EXPECT_EQ(choice(u"Finisher"), "Stapler");
    // CenterStaple needs the booklet finisher, so the choice falls back to one the stapler can do.
    // The punch choices are switched off, while Fold keeps its value because the folder is still
    // there.
    EXPECT_EQ(choice(u"StapleOption"), "2Staples");
    EXPECT_EQ(choice(u"PunchSet"), "False");
    EXPECT_EQ(choice(u"PunchOption"), "None");
    EXPECT_EQ(choice(u"Fold"), "TriFold");
}

TEST_F(DeviceView, OpeningChangesNoSampleQueuesTicket)
{
    for (const StringView queue : {u"Sample731", u"Sample741", u"Sample751"}) {
        start(u"usb://sample", queue);
        // A deep copy, since writes to the ticket would otherwise show in both values.
        const Value before = Value(dialog->ticket()).deepCopy();
        open();
        EXPECT_EQ(Value(dialog->ticket()), before) << platform::toUtf8(queue);
    }
}

TEST_F(DeviceView, RefreshLeavesOutUndrawnRowsAndOptionsWithoutRules)
{
    const Agent agent(printer, {{kFinisherObject, "integer 99"}, {kFolderObject, ""}});
    // Takes the rules of VQPunchUnit away before the dialog starts, leaving an option without
    // rules in the list.
    customize({u"PrinterInfo", u"MIB", u"VQPunchUnit"}, {});
    start(agent.uri());
    open();
    // Clears the state of the first option, which then has no row to refresh.
    view().optionStates.front() = {};
    Event command = platform::commandEvent("Opin"_cc);
    // The wait window would have the list drawn.
    control(kOptionList).setVisible(false);
    // Sends the command straight to the window, so the refresh runs while the list is hidden and
    // the state cleared above is not filled in again by drawing.
    view().information.window.send(command);

    EXPECT_EQ(message(), u"");
    EXPECT_FALSE(control(kMessageIcon).isVisible());
    EXPECT_EQ(view().optionStates[0].acquired, std::nullopt);
    EXPECT_EQ(view().optionStates[2].acquired, u"Installed");
}

TEST_F(DeviceView, ASilentPrinterFailsTheWholeRefreshInTime)
{
    // While the agent still answers, the first refresh finds no finisher, so the second has a
    // result to throw away.
    const Agent agent(printer, {{kFinisherObject, "integer 0"}});
    start(agent.uri());
    open();
    refresh();
    EXPECT_EQ(rows().front(), "*Not installed");

    agent.goSilent();
    // Five options with one try and one retry of 40 milliseconds each make 5 * 2 * 40 = 400
    // milliseconds. With the fixture's 20 seconds per try, the limit below would be missed.
    setSnmpTimeout(40, 1);
    const auto began = std::chrono::steady_clock::now();
    refresh();
    // Five options take 0.4 seconds, and would take 30 with the library's own time-outs.
    EXPECT_LT(std::chrono::steady_clock::now() - began, 15s);
    EXPECT_EQ(message(), Localized(u"CantGetInformation", StringTable::Core));
    EXPECT_THAT(robot::clippedControls(view().information.window), IsEmpty());
    // The failed refresh also drops the earlier result: the first row no longer says "Not
    // installed" and has no star.
    EXPECT_THAT(rows(),
                ElementsAre("Booklet finisher", "2, 3 or 4 holes", "Installed", "Installed", "Installed"));
    EXPECT_FALSE(control(kRefreshButton).isEnabled());
}

TEST_F(DeviceView, OffersTheRefreshOnlyForTheRightPrinterOnTheNetwork)
{
    const Agent agent(printer);
    // The address is right but the scheme is not a network one, so the button is shown and
    // disabled.
    start(u"usb://" + platform::fromUtf8(agent.address()));
    open();
    EXPECT_TRUE(control(kRefreshButton).isVisible());
    EXPECT_FALSE(control(kRefreshButton).isEnabled());

    // With the acquisition switched off, the button is hidden as well, even for a network printer.
    // The dialog type "3M" hides the version button.
    customize({u"PrinterInfo", u"Main", u"AcquireDeviceInfo", u"Enable"}, false);
    customize({u"PrinterInfo", u"Version", u"DialogType"}, u"3M");
    start(agent.uri(), u"Sample741");
    open();
    EXPECT_FALSE(control(kRefreshButton).isEnabled());
    EXPECT_FALSE(control(kRefreshButton).isVisible());
    EXPECT_FALSE(control(kVersionButton).isVisible());
    EXPECT_EQ(agent.requestCount(), 2) << "the second dialog's questions alone";
}

TEST_F(DeviceView, PictureRulesChooseLayersAndWriteChoices)
{
    const auto unless = [](StringView keyword, StringView value) {
        return Array{Dictionary{{u"CST_Key", keyword}, {u"CST_Value", value}}};
    };
    // The walk over Entry passes over the 7 and NoRule and goes on. _Key has a rule read another
    // option: Sides follows VQDuplex to "double", while Own, whose key has no value, falls back to
    // its own name. Nested goes through the Booklet branch of _Ref to "inner", although the
    // ticket's Finisher is Stapler.
    const Dictionary rules{
        {u"Entry", Array{u"Finisher", 7, u"NoRule", u"Sides", u"Own", u"Nested", u"Stops", u"Writes"}},
        {u"Finisher", Dictionary{{u"Booklet", Array{}}, {u"Stapler", Array{u"ticket"}}}},
        {u"Sides",
         Dictionary{{u"_Key", u"VQDuplex"}, {u"Double", Array{u"double"}}, {u"Sides", Array{u"wrong"}}}},
        {u"Own", Dictionary{{u"_Key", u"Absent"}, {u"Own", Array{u"own"}}}},
        {u"Nested", Dictionary{{u"_IsComplex", true},
                               {u"_Ref", u"Finisher"},
                               {u"Booklet", Dictionary{{u"Nested", Array{u"inner"}}}},
                               {u"Nested", Array{u"wrong"}}}},
        {u"Stops", Dictionary{{u"Stops", Array{u"first", unless(u"VQDuplex", u"double"), u"second",
                                               unless(u"VQDuplex", u"Double"), u"wrong", u"DEF_Late_1"}}}},
        {u"Writes",
         Dictionary{{u"Writes", Array{u"DEF_Key_a_b", u"DEF_Whole", u"DEF_X_", u"DEF_VQInputSlot_Tray2",
                                      u"DEF_Long_" + String(32, u'x')}}}},
    };
    customize({u"PrinterInfo", u"Main"}, rules);
    start();
    // Set before the window opens, as the rules are evaluated on opening.
    dialog->job().applyOption(u"Finisher", u"Stapler");
    dialog->job().applyOption(u"VQDuplex", u"Double");
    open();

    EXPECT_THAT(layers(), ElementsAre("ticket", "double", "own", "inner", "first", "second"));
    // The text after DEF_ is split at its first underscore, so the key is Key and the value "a_b".
    // Entries without a value, and the one with 32 letters, write nothing.
    EXPECT_EQ(choice(u"Key"), "a_b");
    EXPECT_EQ(CopyStaticTextCFString(control(kInputTray)).value(), u"Tray 2");
    for (const StringView keyword : {u"Late", u"Whole", u"X", u"Long"})
        EXPECT_EQ(choice(keyword), "(none)");
}

TEST_F(DeviceView, KeysAndButtonsOfThePrintDialogCloseItFirst)
{
    using namespace platform::command;
    const PDECoreContext& context = start();
    std::vector<FourCC> commands;
    // Declared after the vector, so it is removed first and cannot write to a vector that is gone.
    const InstalledHandler recorder = recordCommands(commands);

    open();
    EXPECT_FALSE(context.deviceButton.isEnabled());
    robot::activate(dialog->window());
    // With the print dialog in front, Escape is swallowed: the window stays open and no cancel
    // command arrives.
    robot::pressKey(key::kEscape);
    EXPECT_TRUE(isOpen());
    // The first Return closes the window and goes no further. Once the window is gone, the same
    // keys reach the print dialog and give its commands.
    robot::pressKey(key::kReturn);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(context.deviceButton.isEnabled());
    EXPECT_THAT(commands, IsEmpty());
    robot::pressKey(key::kReturn);
    robot::pressKey(key::kEscape);
    // The exchange also empties the record, so the button clicks below are counted from nothing.
    EXPECT_THAT(std::exchange(commands, {}), ElementsAre(kOK, kCancel));

    for (const Control& button : {context.defaultButton, context.cancelButton}) {
        open();
        // Unlike the keys, a click on a button closes the window and carries out its command too.
        robot::click(button);
        EXPECT_FALSE(isOpen());
    }
    EXPECT_THAT(commands, ElementsAre(kOK, kCancel));

    open();
    dialog->close();
    EXPECT_FALSE(isOpen());
}

TEST_F(DeviceView, IsModalBefore10_3)
{
    // Set before the dialog starts; it makes the window modal, so open does not return until the
    // window is closed.
    platform::setSystemVersion(0x1028);
    const PDECoreContext& context = start();
    // Has to be queued first, as it runs inside open. The click on the reset button fails because
    // the modal window blocks the print dialog.
    platform::whenIdle([&] {
        EXPECT_FALSE(robot::click(context.resetButton));
        close();
    });
    open();
    EXPECT_FALSE(isOpen());
}

TEST_F(DeviceView, TerminateClosesBothWindowsWithoutAnUpdate)
{
    // Static, because the callback in the table is a lambda without captures and could not reach a
    // local variable.
    static int updates = 0;
    platform::setSystemVersion(0x1028);
    start(u"usb://sample", u"Sample", {.OnUpdate = [](Record&, bool) { return ++updates, kNoError; }});
    // This click returns only after the version window has closed, so the second task runs inside
    // it, with both windows open.
    platform::whenIdle([&] { robot::click(control(kVersionButton)); });
    platform::whenIdle([&] {
        EXPECT_TRUE(view().version.window);
        EXPECT_FALSE(control(kVersionButton).isEnabled());
        // Starting and opening may update too; from here on, what terminate causes is what counts.
        updates = 0;
        dialog->terminate();
    });
    open();
    EXPECT_EQ(updates, 0);
    // The print dialog's own window is all that is left, so both windows above it are closed.
    EXPECT_EQ(platform::visibleWindows(), std::vector{dialog->window()});
}

TEST_F(DeviceView, VersionWindowComesInTwoLayouts)
{
    start();
    // A set keeps equal widths once, so a size of 2 at the end proves that the two types have
    // different layouts.
    std::set<int> widths;
    for (const StringView type : {u"1M", u"2m"}) {
        customize({u"PrinterInfo", u"Version", u"DialogType"}, type);
        open();
        // Queued before the click on the version button, which returns when this task has closed
        // the window.
        platform::whenIdle([&] {
            const Window window = view().version.window;
            widths.insert(window.portBounds().width());
            EXPECT_THAT(robot::clippedControls(window), IsEmpty());
            robot::clickCloseBox(window);
        });
        robot::click(control(kVersionButton));
        EXPECT_TRUE(control(kVersionButton).isEnabled());
        close();
    }
    EXPECT_EQ(widths.size(), 2U);
}

TEST_F(DeviceView, PpdVersionComesFromTheFirstLineThatNamesIt)
{
    const auto job = printer.createJob();
    // The first line with the keyword decides, even inside a comment, and its first quoted text is
    // the version; a carriage return ends a line too. A quote left open on that line gives no
    // version, and the search does not go on to the "3". The fourth line is 19 + 250 = 269
    // characters long without an end, and gives none either.
    const std::pair<std::string, std::optional<String>> cases[] = {
        {"*% was *FileVersion: \"2.1\" \"x\"\n*FileVersion: \"3\"\n", u"2.1"},
        {"*A: 1\r*FileVersion: \"2.1\"\r" + std::string(400, 'x'), u"2.1"},
        {"*FileVersion: \"2.1\n\"\n*FileVersion: \"3\"\n", std::nullopt},
        {"*FileVersion: \"2.1\"" + std::string(250, ' '), std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [file, version] : cases) {
        printer.write(u"/etc/cups/ppd/Sample.ppd", file);
        EXPECT_EQ(GetPpdVersionArgument(job->session()), version) << file;
    }
}

} // namespace
} // namespace test
