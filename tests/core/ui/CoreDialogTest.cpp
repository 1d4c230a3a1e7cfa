#include "core/ui/CoreDialog.h"

#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

using testing::ElementsAre;

constexpr StringView kSettingKey = u"Setting";

/// A dialog with one number for a setting, whose steps a test can replace.
struct Probe : Record {
    std::int32_t setting = 1;
    std::function<Status()> onOpen;
    std::function<Status()> onOK;
    std::function<Status()> onClose;
    int helpShown = 0;
};

Probe& probeOf(Record& record)
{
    return static_cast<Probe&>(record);
}

Status
run(std::function<Status()> step) // NOLINT(performance-unnecessary-value-param): it may delete its probe
{
    return step ? step() : kNoError;
}

constexpr CoreDialogVTable kProbeVTable{
    .CreateData =
        [](std::unique_ptr<Record>& data, PrintSession) {
            data = std::make_unique<Probe>();
            return kNoError;
        },
    .Open = [](Record& data, const Window&, std::int32_t) { return run(probeOf(data).onOpen); },
    .Close = [](Record& data, const Window&) { return run(probeOf(data).onClose); },
    .OnOK = [](Record& data, const Window&) { return run(probeOf(data).onOK); },
    .Reset = [](Record& data, const Window&) { return probeOf(data).setting = 0; },
    .ShowHelp = [](Record& data, const Window&) { return ++probeOf(data).helpShown; },
    .SaveData =
        [](Record& data, const Window&, const Dictionary& dictionary, DataKind) {
            dictionary.set(kSettingKey, probeOf(data).setting);
            return kNoError;
        },
    .LoadData =
        [](Record& data, const Window&, const Dictionary& dictionary, DataKind) {
            probeOf(data).setting = dictionary[kSettingKey].int32().value();
            return kNoError;
        },
};

class CoreDialog : public testing::Test {
protected:
    CoreDialog() { dialog.start(); }
    ~CoreDialog() override { EXPECT_THAT(platform::visibleWindows(), ElementsAre(dialog.window())); }

    std::unique_ptr<CoreDialogData> create(const CoreDialogVTable& ops = kProbeVTable,
                                           StringView windowName = kControlsWindow) const
    {
        std::unique_ptr<CoreDialogData> created;
        EXPECT_EQ(CoreDialogCreateDataArgument(created, kControlsNib, windowName, ops, dialog.session()),
                  kNoError);
        return created;
    }

    Status open(CoreDialogData& opened, std::function<void()> meanwhile = {}) const
    {
        if (meanwhile)
            platform::whenIdle(std::move(meanwhile));
        return CoreDialogOpenArgument(opened, 0, u"Probe", dialog.session());
    }

    static void click(std::int32_t id)
    {
        EXPECT_TRUE(robot::click(FindPlugInControl(platform::frontWindow(), id)));
    }

    static Status cancel(CoreDialogData& cancelled)
    {
        cancelled.closeState = CloseState::Cancel;
        return CoreDialogClose(cancelled);
    }

    std::optional<std::int32_t> storedSetting() const
    {
        return printer.readList(ScratchPrinter::kPreferences)[kSettingKey].int32();
    }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    std::unique_ptr<CoreDialogData> sub = create();
    Probe& probe = probeOf(*sub->data);
};

TEST_F(CoreDialog, OKKeepsTheSettingsAndAddsThemToThePreferenceFile)
{
    printer.writeList(ScratchPrinter::kPreferences, Dictionary{{u"Other", 7}});
    const Status status = open(*sub, [&] {
        EXPECT_EQ(platform::frontWindow().title(), u"Probe");
        EXPECT_EQ(open(*sub), kNoError) << "a second open returns at once";
        probe.setting = 5;
        robot::pressKey(key::kReturn);
    });
    EXPECT_EQ(status, kNoError);
    EXPECT_EQ(storedSetting(), 5);
    EXPECT_TRUE(printer.readList(ScratchPrinter::kPreferences).contains(u"Other"));

    probe.setting = 6;
    EXPECT_EQ(CoreDialogClose(*sub), kNoError);
    EXPECT_EQ(storedSetting(), 5) << "closing a closed dialog saves nothing";
}

TEST_F(CoreDialog, EveryKindOfCancelRestoresTheSettingsOfThisOpening)
{
    const std::function<void()> ways[] = {
        [] { click(kCancelButton); },
        [] { robot::pressKey(key::kEscape); },
        [] { robot::clickCloseBox(platform::frontWindow()); },
        [] {
            Event quit = platform::commandEvent(platform::command::kQuit);
            platform::frontWindow().send(quit);
        },
    };
    probe.onOK = [] { return kBadArgument; };
    for (const auto& way : ways) {
        const std::int32_t before = ++probe.setting;
        open(*sub, [&] {
            click(kDefaultsButton);
            click(kHelpButton);
            click(kOKButton);
            EXPECT_EQ(probe.setting, 0);
            way();
        });
        EXPECT_EQ(probe.setting, before);
    }
    EXPECT_EQ(probe.helpShown, 4);
    EXPECT_EQ(storedSetting(), std::nullopt);
}

TEST_F(CoreDialog, ARefusedCloseKeepsWindowAndSnapshot)
{
    open(*sub, [&] {
        probe.setting = 5;
        probe.onClose = [] { return kFailed; };
        EXPECT_EQ(cancel(*sub), kFailed);
        EXPECT_EQ(probe.setting, 5);
        probe.onClose = {};
        click(kCancelButton);
    });
    EXPECT_EQ(probe.setting, 1);
}

TEST_F(CoreDialog, ADialogThatDoesNotOpenStartsNoLoop)
{
    EXPECT_NE(open(*create(kProbeVTable, u"No such window")), kNoError);

    probe.onOpen = [] { return kDialogConfirmedUnseen; };
    EXPECT_EQ(open(*sub), kDialogConfirmedUnseen);
    EXPECT_EQ(sub->closeState, CloseState::OK);

    probe.onOpen = [&] { return cancel(*sub); };
    EXPECT_EQ(open(*sub), kNoError);
    EXPECT_FALSE(CoreDialogIsOpen(sub.get()));
    EXPECT_FALSE(sub->snapshot);
    EXPECT_EQ(storedSetting(), std::nullopt);
}

TEST_F(CoreDialog, AnEmptyTableStillOpensAndCloses)
{
    static constexpr CoreDialogVTable empty;
    const auto bare = create(empty);
    EXPECT_EQ(open(*bare, [] { click(kOKButton); }), kNoError);
    std::optional<String> title;
    EXPECT_EQ(CoreDialogGetTitle(*bare, title), kFailed);
    EXPECT_FALSE(CoreDialogIsSaved(*bare));
}

TEST_F(CoreDialog, AnOuterDialogCancelsTheInnerOneOnlyOnceItMayClose)
{
    const auto inner = create();
    Probe& innerProbe = probeOf(*inner->data);
    std::vector<std::string> closed;
    Status outerAnswer = kFailed;
    probe.onClose = [&] { return closed.emplace_back("outer"), outerAnswer; };
    innerProbe.onClose = [&] { return closed.emplace_back("inner"), kNoError; };

    open(*sub, [&] {
        open(*inner, [] { click(kCancelButton); });
        EXPECT_EQ(platform::frontWindow(), sub->window);
        open(*inner, [&] {
            innerProbe.setting = 5;
            EXPECT_EQ(cancel(*sub), kFailed);
            EXPECT_TRUE(CoreDialogIsOpen(inner.get()));
            EXPECT_EQ(innerProbe.setting, 5);
            outerAnswer = kNoError;
            cancel(*sub);
        });
    });
    EXPECT_THAT(closed, ElementsAre("inner", "outer", "outer", "inner"));
    EXPECT_EQ(innerProbe.setting, 1);
}

TEST_F(CoreDialog, DeletingRunningDialogsEndsThemAndTellsWhoOpenedThem)
{
    auto inner = create();
    probe.onOK = [&] {
        const Status status = open(*inner, [&] {
            CoreDialogDeleteData(sub);
            inner.reset();
        });
        EXPECT_EQ(status, kDialogDeleted);
        return kNoError;
    };
    EXPECT_EQ(open(*sub, [] { click(kOKButton); }), kDialogDeleted);
    EXPECT_EQ(storedSetting(), std::nullopt);
}

} // namespace
} // namespace test
