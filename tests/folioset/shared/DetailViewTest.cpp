/*
 * Checks the tray list that the view keeps in a data browser against the job ticket, the PPD and
 * the model dictionary. The fixture's start makes the job and its dialog and then initializes the
 * view; after that, each choose writes one choice to the ticket and has the view update itself.
 * The tests read the rows back as text or look at the view's own fields.
 */
#include "folioset/shared/DetailView.h"

#include "core/ppd/TicketChoices.h"
#include "core/ui/Windows.h"
#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace folioset::shared;
using platform::DataBrowser;
using platform::ItemID;
using testing::ElementsAre;
using Lines = std::vector<std::string>;

class DetailView : public testing::Test {
protected:
    void start(StringView queue = u"Sample")
    {
        dialog.emplace(printer.createJob(queue), fixturePlugIn());
        dialog->start();
        EmbedControlsFromNib(u"Frame", u"DetailInfo", dialog->context().detailGroup);
        ASSERT_EQ(FoliosetDetailViewInitializeArgument(view, dialog->session()), kNoError);
    }

    void choose(StringView key, StringView choice)
    {
        PDECustomSetJobTicketPPDDict(dialog->session(), key, choice);
        FoliosetDetailViewUpdateArgument(view, dialog->session());
    }

    DataBrowser list() const { return DataBrowser(view.browser); }

    // An item's hundreds are its block, so 213 would belong to block 2; block 0 is the body.
    Lines block(ItemID tray) const
    {
        Lines lines;
        for (const ItemID item : list().items()) {
            if (item / 100 == tray)
                lines.push_back(platform::toUtf8(list().cell(item, "data"_cc).text.value()));
        }
        return lines;
    }

    ScratchPrinter printer;
    std::optional<DialogFixture> dialog;
    DetailViewData view;
};

TEST_F(DetailView, ShowsEachTraysRecordedMedia)
{
    start();
    EXPECT_THAT(block(2), ElementsAre("Tray 2", "    Paper type:", "        Card stock",
                                      "    Paper color:", "        Blue", "    Prepunched:", "        Off",
                                      "    Paper weight:", "        201-300 gsm", "----------------"));
    EXPECT_EQ(view.trays.size(), 5U);
    // With five trays there is no block 6 for 605, and 200 and 213 lie in tray 2's hundreds
    // without naming a row.
    for (const ItemID nonsense : {605U, 200U, 213U})
        EXPECT_FALSE(list().cell(nonsense, "data"_cc).text) << nonsense;
}

TEST_F(DetailView, TheBodyShowsMediaOnlyWhileItsTrayIsAutomatic)
{
    start();
    choose(u"MediaType", u"Coated");
    EXPECT_THAT(block(0), testing::Contains("        Coated"));
    choose(u"VQInputSlot", u"tray2");
    EXPECT_THAT(block(0), ElementsAre("Body", "    Paper tray:", "        Tray 2", "----------------"));

    dialog->close();
    choose(u"VQInputSlot", u"Auto");
    EXPECT_EQ(view.ticketTray.slot, u"Auto") << "the job keys need it while the pane is closed";
    dialog->open();
    // The ticket holds Coated already; choosing it again serves to run an update now that the pane
    // is open.
    choose(u"MediaType", u"Coated");
    EXPECT_THAT(block(0), testing::Contains("        Coated"));
}

TEST_F(DetailView, WhatIsUnknownOrNoLongerRecordedIsTheDefault)
{
    start();
    // Removed after start, so the view has to notice the loss in the update that choose runs.
    PDECoreGetModelDictionary(dialog->session())
        .value()[u"TrayListSetting"]
        .dictionary()
        .value()
        .remove(u"Tray2");
    choose(u"MediaType", u"Parchment");
    EXPECT_EQ(view.ticketTray.mediaType, u"Plain");
    EXPECT_EQ(view.trays[1].mediaType, u"Plain");
    EXPECT_EQ(view.trays[2].mediaType, u"Recycled");
}

TEST_F(DetailView, FollowsTheInstalledTraysAndOtherwiseKeepsItsPlace)
{
    start(u"Sample731");
    // A tray that is not installed leaves its number unused: block 3 is empty, yet the bypass tray
    // stays block 5.
    EXPECT_THAT(block(3), testing::IsEmpty());
    EXPECT_EQ(block(5).at(0), "Bypass tray");
    choose(u"ExtraTrays", u"Installed");
    EXPECT_EQ(block(3).at(0), "Tray 3");

    list().setScrollPosition({.top = 90});
    choose(u"MediaType", u"Coated");
    EXPECT_EQ(list().scrollPosition().top, 90);
}

TEST_F(DetailView, StaysEmptyForAPpdWithoutTrays)
{
    // This has to come before start, which makes the job from the PPD.
    printer.replaceInPpd("*OpenUI *VQInputSlot", "*OpenUI *Elsewhere");
    printer.replaceInPpd("*CloseUI: *VQInputSlot", "*CloseUI: *Elsewhere");
    start();
    choose(u"MediaType", u"Coated");
    EXPECT_TRUE(view.trays.empty());
    EXPECT_EQ(list().itemCount(), 0U);
}

} // namespace
} // namespace test
