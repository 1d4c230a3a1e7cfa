#include "cover/Plugin.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/DialogFixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace cover;
namespace robot = platform::robot;
using testing::IsEmpty;
using Lines = std::vector<DialogFixture::SummaryLine>;

struct Layout {
    const char* name;
    StringView key;
    StringView title;
    std::int32_t base; ///< of its control ids
    std::size_t summaryLines;
};

class Cover : public testing::Test {
protected:
    void customize(std::vector<StringView> keys, const Value& value) const
    {
        keys.insert(keys.begin(), {u"Cover", u"Main"});
        printer.setInList(ScratchPrinter::kCustomization, keys, value);
    }

    Value ticket(StringView key) const { return dialog.ticket()[key]; }

    ScratchPrinter printer;
    const PlugIn plugIn{COVER_BUNDLE, CreatePlugIn};
    DialogFixture dialog{printer.createJob(), plugIn};
};

class EachLayout : public Cover, public testing::WithParamInterface<Layout> {
protected:
    EachLayout() { customize({u"DialogType"}, GetParam().key); }

    Control control(std::int32_t offset) const { return dialog.control(GetParam().base + offset); }
};

INSTANTIATE_TEST_SUITE_P(Cover, EachLayout,
                         testing::Values(Layout{"Tabs", u"1mp", u"Covers and Transparencies", 1000, 13},
                                         Layout{"CoversOnly", u"2MP", u"Covers", 2000, 10}),
                         [](const auto& layout) { return layout.param.name; });

TEST_P(EachLayout, EveryControlWritesItsOwnKeyAtOnce)
{
    const struct {
        std::int32_t offset;
        StringView title; ///< empty for a checkbox
        StringView key;
        StringView choice;
    } changes[] = {
        {2, u"", u"FrontCoverPage", u"True"},        {3, u"Blank", u"FrontCoverOption", u"Blank"},
        {4, u"Tray 2", u"FrontCoverTray", u"Tray2"}, {5, u"", u"BackCoverPage", u"True"},
        {6, u"Blank", u"BackCoverOption", u"Blank"}, {7, u"Tray 3", u"BackCoverTray", u"Tray3"},
        {8, u"", u"PIFrontCoverPage", u"True"},      {9, u"Inserter tray 2", u"PIFrontCoverTray", u"PITray2"},
        {10, u"", u"PIBackCoverPage", u"True"},      {11, u"Inserter tray 1", u"PIBackCoverTray", u"PITray1"},
    };
    dialog.start();
    for (const auto& [offset, title, key, choice] : changes) {
        SCOPED_TRACE(offset);
        EXPECT_NE(ticket(key), Value(choice));
        ASSERT_TRUE(title.empty() ? robot::click(control(offset)) : robot::choose(control(offset), title));
        EXPECT_EQ(ticket(key), Value(choice));
    }

    EXPECT_EQ(*dialog.description().title, GetParam().title);
    EXPECT_THAT(robot::clippedControls(dialog.window()), IsEmpty());
    Lines summary = dialog.summary().value();
    EXPECT_EQ(summary.size(), GetParam().summaryLines);
    summary.resize(10);
    EXPECT_EQ(summary, (Lines{{"Front cover", "On"},
                              {"    Print", "Blank"},
                              {"    Paper tray", "Tray 2"},
                              {"Back cover", "On"},
                              {"    Print", "Blank"},
                              {"    Paper tray", "Tray 3"},
                              {"Inserted front cover", "On"},
                              {"    Paper tray", "Inserter tray 2"},
                              {"Inserted back cover", "On"},
                              {"    Paper tray", "Inserter tray 1"}}));
}

TEST_P(EachLayout, ASaveKeepsGreyedKeysAndDropsHiddenOnes)
{
    customize({u"BackCoverTray", u"Enable"}, false);
    dialog.ticket().set(u"BackCoverTray", u"Tray2");
    dialog.ticket().set(u"TabCoverSeparator", u"x");
    dialog.start();
    EXPECT_FALSE(control(7).isVisible() || control(107).isVisible());
    EXPECT_FALSE(control(4).isEnabled() || control(104).isEnabled());

    for (const bool open : {true, false}) {
        if (!open)
            dialog.close();
        EXPECT_EQ(dialog.save(), kNoError);
        EXPECT_EQ(ticket(u"FrontCoverTray"), Value(u"Tray1"));
        EXPECT_FALSE(ticket(u"BackCoverTray")) << open;
        EXPECT_FALSE(ticket(u"TabCoverSeparator"));
    }
    EXPECT_EQ(dialog.summary()->size(), GetParam().summaryLines - 1);
    EXPECT_EQ(printer.readList(ScratchPrinter::kPreferences).size(), 1U) << "the time stamp alone";
}

TEST_P(EachLayout, TheTabKeyGoesDownThePaneAndOnToTheFramesButtons)
{
    dialog.start();
    robot::click(control(5));
    dialog.window().setKeyboardFocus(control(2));
    for (const Control& next : {control(5), control(6), control(7), control(8), control(10),
                                dialog.context().deviceButton, dialog.context().resetButton}) {
        robot::pressKey(platform::key::kTab);
        EXPECT_EQ(dialog.window().keyboardFocus().id().id, next.id().id);
    }
}

TEST_F(Cover, TakesNoPartWithoutOneOfItsLayouts)
{
    for (const Value& type : {Value(u"1M"), Value(u"None"), Value(Array()), Value(true), Value()}) {
        customize({u"DialogType"}, type);
        EXPECT_EQ(DialogFixture(printer.createJob(), plugIn).initialize(), platform::kExtensionTakesNoPart);
    }
}

TEST_F(Cover, LoadsTheTicketAndFallsBackOnDefaults)
{
    dialog.ticket().set(u"FrontCoverPage", u"True");
    dialog.ticket().set(u"FrontCoverTray", u"Tray4");
    dialog.ticket().set(u"BackCoverTray", u"Tray2");
    dialog.start();
    EXPECT_EQ(dialog.control(1002).value(), 1);
    EXPECT_EQ(dialog.control(1004).value(), 4);

    dialog.ticket().set(u"FrontCoverTray", u"NoSuchTray");
    dialog.ticket().set(u"BackCoverTray", u"");
    dialog.restore();
    for (const auto& [id, key] : {std::pair{1004, u"FrontCoverTray"}, {1007, u"BackCoverTray"}}) {
        EXPECT_EQ(dialog.control(id).value(), 1);
        EXPECT_EQ(ticket(key), Value(u"Tray1"));
    }
}

TEST_F(Cover, AClosedPaneFollowsWhatOthersWriteIntoTheTicket)
{
    dialog.start();
    dialog.close();
    dialog.ticket().set(u"BackCoverPage", u"True");
    dialog.save();
    EXPECT_EQ(ticket(u"BackCoverPage"), Value(u"True"));
    dialog.open();
    EXPECT_EQ(dialog.control(1005).value(), 1);
}

TEST_F(Cover, TheTrayViewShowsTheMediaOfTheJobsOwnTray)
{
    dialog.ticket().set(u"MediaType", u"Coated");
    dialog.start();
    const platform::DataBrowser list(dialog.control(2901));
    const auto mediaTypeFor = [&](StringView tray) {
        dialog.ticket().set(u"VQInputSlot", tray);
        PDECoreUpdateArgument(false, dialog.session());
        EXPECT_EQ(list.itemCount(), 12U);
        return platform::toUtf8(list.cell(5, "data"_cc).text.value());
    };
    EXPECT_EQ(mediaTypeFor(u"Tray3"), "        Recycled");
    EXPECT_EQ(mediaTypeFor(u"Auto"), "        Coated");
}

} // namespace
} // namespace test
