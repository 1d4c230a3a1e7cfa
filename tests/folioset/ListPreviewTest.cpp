/*
 * These tests judge the editor's preview by its pixels. A scenario runs with a step named look,
 * each look turns a few sample points of the screen into a short description, and the collected
 * descriptions are compared in order.
 */
#include "platform/foundation/Files.h"
#include "tests/folioset/FoliosetFixture.h"

namespace test {
namespace {

class ListPreview : public FoliosetFixture {
protected:
    /// What can be seen on the sample's upright sheet, each by one point that is otherwise bare paper.
    static std::string sheetOnScreen()
    {
        // The whole front window is grabbed, so the sample points are offset by the picture's own
        // corner.
        const Image screen = robot::grab(frontWindow()).value();
        const Rect picture = control(3104).bounds();
        const auto isBare = [&](int x, int y) {
            return screen.pixel(picture.left + x, picture.top + y) == Color{1, 1, 1};
        };
        // This point must be white paper before the others mean anything, since without a sheet
        // they would all count as printed on.
        if (!isBare(120, 60))
            return "no sheet";
        return std::string(isBare(55, 35) ? "blank" : "printed") + (isBare(92, 140) ? "" : ", two-sided")
               + (isBare(40, 80) ? "" : ", three holes");
    }

    /// Looks at the preview at each step "look".
    std::vector<std::string> watch(std::string_view scenario, host::OwnSteps steps = {})
    {
        std::vector<std::string> seen;
        // The lambda writes to the local vector, which is sound because play finishes before watch
        // returns.
        steps["look"] = [&] { seen.push_back(sheetOnScreen()); };
        play(scenario, steps);
        return seen;
    }
};

using testing::ElementsAre;

TEST_F(ListPreview, FollowsTheSelectedRowAndTheListsOwnHoles)
{
    const auto seen = watch(R"(pane Folioset
        click VQFs 1000
        look
        click VQFs 3009
        type VQFs 3202 2
        choose VQFs 3205 Blank sheet
        look
        choose VQFs 3205 Two-sided
        choose VQFs 3209 On
        look
        click VQFs 3002
        choose VQFs 5001 3 holes
        key Return
        look
        select VQFs 3006 1
        expect text VQFs 3101 Body
        look
        key Return)");
    // Switching punching on does not yet show three holes in the third look; they appear once the
    // list's own option is set to 3 holes. The body row shows neither holes nor a second side.
    EXPECT_THAT(seen, ElementsAre("printed", "blank", "printed, two-sided", "printed, two-sided, three holes",
                                  "printed"));
}

TEST_F(ListPreview, ReadsItsFilesOnlyWhenTheRowLooksDifferentOrTheEditorOpens)
{
    const auto removeThePrint = [] {
        ASSERT_TRUE(removeFile(u"/Library/Printers/TREVALOSPREN/761/Pict/pv_tif/print/Color/V_1up.tif"));
    };
    saveLists({list(u"One", u"2")});
    const auto seen = watch(R"(pane Folioset
        click VQFs 1000
        click VQFs 1006
        remove the print
        select VQFs 3006 2
        choose VQFs 3207 Tray 2
        look
        click VQFs 3301
        click VQFs 1006
        look
        click VQFs 3301)",
                            {{"remove the print", removeThePrint}});
    // With the image file gone, the first look still finds the print, because neither the similar
    // row nor the tray called for a new read. Reopening the editor reads again and finds nothing
    // to draw.
    EXPECT_THAT(seen, ElementsAre("printed", "blank"));
}

} // namespace
} // namespace test
