/*
 * Runs the preview in a real dialog window and checks what it shows: the layers, the icons, and
 * the texts for copies, pages and paper. A test starts the dialog, changes an option or ticket
 * item, lets PDECoreUpdateArgument refresh the preview, and then looks at the controls or at
 * pixels grabbed from the window. Some tests damage picture files in the scratch printer to see
 * what the preview keeps. The last two call the icon and image helpers directly.
 */
#include "core/plugin/Module.h"
#include "core/preview/ImageFiles.h"
#include "core/settings/DriverFolder.h"
#include "core/ui/ControlText.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/System.h"
#include "platform/printing/TicketKeys.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

namespace core {
namespace {

using namespace platform::ticket_key;
using platform::Color;
using testing::EndsWith;
using testing::StartsWith;

// Index into layerImages of the layer that is read from the print folder; the two slots below
// index the icons.
constexpr std::size_t kPrintLayer = 2;
constexpr std::size_t kLayoutSlot = 0;
constexpr std::size_t kJobSlot = 1;
constexpr Color kWhite{1, 1, 1};

// A hidden control gives a fixed word instead of its text, so one comparison covers both
// visibility and content.
std::string TextOf(const Control& control)
{
    return control.isVisible() ? platform::toUtf8(CopyEditTextCFString(control).value()) : "(hidden)";
}

// The path of the file from which the control's icon was made, or an empty text if the control
// holds no icon.
std::string IconIn(const Control& control)
{
    const auto icon = control.data(platform::tag::kIcon).value();
    return icon ? platform::toUtf8(icon->source().value().filePath().value()) : "";
}

class JobPreview : public testing::Test {
protected:
    // Can be called again within a test: emplace destroys the former dialog first and builds one
    // around a new job.
    void start()
    {
        dialog.emplace(printer.createJob(), test::fixturePlugIn());
        dialog->start();
    }
    // Applying the option changes just the job, and the update brings the preview in line. A
    // failed assertion leaves this helper but not the test that called it.
    void set(StringView option, StringView value)
    {
        ASSERT_TRUE(dialog->job().applyOption(option, value));
        PDECoreUpdateArgument(false, dialog->session());
    }
    // Changes the paper of the page format without refreshing, so the caller has to update the
    // dialog afterwards.
    void setDocumentPaper(StringView name, double width, double height) const
    {
        const platform::Ticket paper = dialog->job().pageFormat().nested(kPaperInfoTicket).value();
        paper.set(kPaperName, String(name));
        paper.set(kPpdPaperName, String(name));
        paper.setRect(kAdjustedPaperRect, {.bottom = height, .right = width});
    }
    // The destination is the paper in the print settings; the document's own paper in the page
    // format is not touched. This needs an update afterwards as well.
    void scaleTo(StringView name) const
    {
        dialog->job().applyOption(u"fit-to-page", u"true");
        dialog->job().printSettings().nested(kPaperInfoTicket).value().set(kPaperName, String(name));
    }
    const PaperViewData& view() const { return dialog->context().paperView; }

    /// What the screen shows at a point of the picture.
    Color shownAt(int x, int y) const
    {
        // The pixel is taken from the grabbed window, so it includes all layers and any dimming.
        // The point is shifted by the picture's corner to become a window position.
        const platform::Rect bounds = view().picture.bounds();
        return platform::robot::grab(dialog->window()).value().pixel(bounds.left + x, bounds.top + y);
    }

    test::ScratchPrinter printer;
    // Declared after the printer, so the dialog is destroyed before the printer whose job it uses.
    std::optional<test::DialogFixture> dialog;
};

TEST_F(JobPreview, DrawsTheLayersInOrderAndPalesWhenDisabled)
{
    start();
    EXPECT_EQ(shownAt(40, 80), kWhite);

    set(u"PunchOption", u"3holes");
    set(u"PunchSet", u"True");
    // The point was white before, so a dark pixel can come only from the punch layer.
    const Color hole = shownAt(40, 80);
    EXPECT_LT(hole.red, 0.25);

    view().groupBox.setEnabled(false);
    // The disabled picture is mixed with white, 70 to 30. A red of 0.2, for example, would become
    // 0.7 * 0.2 + 0.3 = 0.44.
    EXPECT_NEAR(shownAt(40, 80).red, 0.7 * hole.red + 0.3, 0.01);
}

TEST_F(JobPreview, ALayerThatCannotBeReadIsLeftOutUntilItCan)
{
    start();
    const String file = PDECoreCopyPictDirectoryPathString() + u"/pv_tif/print/Color/V_1up.tif";
    const std::string whole = platform::readFile(file).value();

    testing::internal::CaptureStderr();
    // An empty file, half a picture and plain text stand for the ways in which reading can fail;
    // the removed file follows below. Each must fail without a word on standard error. Setting
    // copies to 1 merely triggers an update.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() / 2), std::string("no picture")}) {
        printer.write(file, bytes);
        set(u"copies", u"1");
        EXPECT_FALSE(view().layerImages[kPrintLayer]) << bytes.size();
    }
    platform::removeFile(file);
    set(u"copies", u"1");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(view().layerImages[kPrintLayer]);
    EXPECT_TRUE(view().layerImages[kPrintLayer - 1]);

    // The layer's name has not changed, yet the picture returns: layers are tried again on each
    // update, unlike the icons further down.
    printer.write(file, whole);
    set(u"copies", u"1");
    EXPECT_TRUE(view().layerImages[kPrintLayer]);
}

TEST_F(JobPreview, LayoutIconAndLabelComeWithSeveralPagesPerSheet)
{
    start();
    EXPECT_FALSE(view().icons[kLayoutSlot].isVisible());
    EXPECT_EQ(TextOf(view().nupLabelText), "(hidden)");

    set(u"number-up-layout", u"lrtb");
    set(u"number-up", u"16");
    EXPECT_TRUE(view().icons[kLayoutSlot].isVisible());
    EXPECT_THAT(IconIn(view().icons[kLayoutSlot]),
                EndsWith("/pv/Layout/PageLayout_SidewaysfromUpperLeft.icns"));
    EXPECT_EQ(TextOf(view().nupLabelText), "16 pages per sheet");
    EXPECT_TRUE(platform::robot::clippedControls(dialog->window()).empty());

    set(u"number-up", u"1");
    EXPECT_FALSE(view().icons[kLayoutSlot].isVisible());
    EXPECT_EQ(TextOf(view().nupLabelText), "(hidden)");
}

TEST_F(JobPreview, AnIconThatCannotBeReadLeavesItsSlotAndIsTriedOncePerName)
{
    start();
    const Control slot = view().icons[kJobSlot];
    const String file = PDECoreCopyIconDirectoryPathString() + u"/pv/JobManage/Jobmanagement_HDD.icns";
    const std::string whole = platform::readFile(file).value();

    testing::internal::CaptureStderr();
    // The method goes to Off and back so that the icon name changes and the file is tried again.
    // When that fails, the slot stays visible with the icon that Off had put there.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, whole.size() / 2), std::string("no icon")}) {
        printer.write(file, bytes);
        set(u"OutputMethod", u"Off");
        set(u"OutputMethod", u"Store");
        EXPECT_TRUE(slot.isVisible());
        EXPECT_THAT(IconIn(slot), EndsWith("_print.icns")) << bytes.size();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

    // The file is whole again, but the name is the same as at the last attempt, so the old icon
    // stays. Only the detour through Off leads to another try.
    printer.write(file, whole);
    set(u"OutputMethod", u"Store");
    EXPECT_THAT(IconIn(slot), EndsWith("_print.icns"));
    set(u"OutputMethod", u"Off");
    set(u"OutputMethod", u"Store");
    EXPECT_THAT(IconIn(slot), EndsWith("_HDD.icns"));
}

TEST_F(JobPreview, CopiesAreWrittenWhenTheirNumberChanges)
{
    start();
    EXPECT_EQ(TextOf(view().copiesText), "x 1");
    // A marker that the preview would never write. It survives an update with the same number of
    // copies, which shows that the text is rewritten just when the number changes.
    SetStaticTextCFString(view().copiesText, u"untouched", Redraw::No);
    set(u"copies", u"1");
    EXPECT_EQ(TextOf(view().copiesText), "untouched");
    set(u"copies", u"12");
    EXPECT_EQ(TextOf(view().copiesText), "x 12");
}

TEST_F(JobPreview, NamesThePaperAndItsDestination)
{
    struct Example {
        std::int32_t system;
        double width;
        double height;
        StringView destination; ///< to which the document is scaled
        std::string paper;
        std::string printedOn;
    };
    // The ticket always calls the paper Mine. 612 by 792 points is recognised by its size and
    // shown as US Letter, while 400 by 500 matches no known size and keeps the ticket's name. For
    // 40 by 50, A4 is shown as the destination under 0x1040 and as the paper itself under 0x1039.
    // The older system never shows a destination, even when one is set.
    const Example examples[] = {
        {0x1040, 612, 792, {}, "US Letter", "US Letter"},
        {0x1040, 612, 792, u"Poster", "US Letter", "Poster"},
        {0x1040, 400, 500, {}, "Mine", "Mine"},
        {0x1040, 40, 50, {}, "Mine", "A4"},
        {0x1039, 612, 792, u"Poster", "US Letter", "(hidden)"},
        {0x1039, 400, 500, {}, "Mine", "(hidden)"},
        {0x1039, 40, 50, {}, "A4", "(hidden)"},
    };
    for (const Example& example : examples) {
        // The version is set before the dialog is built, so the whole dialog runs under it.
        platform::setSystemVersion(example.system);
        start();
        setDocumentPaper(u"Mine", example.width, example.height);
        // An empty destination means that fit-to-page stays unset.
        if (!example.destination.empty())
            scaleTo(example.destination);
        PDECoreUpdateArgument(false, dialog->session());
        EXPECT_EQ(TextOf(view().paperNameText), example.paper);
        EXPECT_EQ(TextOf(view().destinationText), example.printedOn) << example.paper;
        // The arrow depends on the system version alone and shows even where both names are equal.
        EXPECT_EQ(view().destinationArrow.isVisible(), example.system == 0x1040);
    }
}

TEST_F(JobPreview, ALongPaperNameIsShortenedToFit)
{
    start();
    // The size must match no known paper, or its standard name would replace the long one.
    setDocumentPaper(u"Menu card of the summer party", 400, 500);
    PDECoreUpdateArgument(false, dialog->session());
    for (const Control& name : {view().paperNameText, view().destinationText})
        EXPECT_THAT(TextOf(name), testing::AllOf(StartsWith("Menu"), EndsWith("...")));
    EXPECT_TRUE(platform::robot::clippedControls(dialog->window()).empty());
}

TEST_F(JobPreview, AnIconStaysInItsControlButNotRegistered)
{
    start();
    const Control control = dialog->context().hintIcon;
    // The icon is handed to the control and then unregistered, so the control keeps it while a
    // search by signature and type finds nothing.
    EXPECT_EQ(PDECoreSetIconArgument(kWarningIcon, control), kNoError);
    EXPECT_FALSE(platform::findIcon(PlugInSignature, kWarningIcon.type));

    control.setVisible(false);
    // A missing file reports failure but still makes the control visible, with its former icon in
    // place.
    EXPECT_EQ(PDECoreSetIconArgument({u"Missing.icns", kHintIcon.type}, control), kFailed);
    EXPECT_TRUE(control.isVisible());
    EXPECT_THAT(IconIn(control), EndsWith("/Icons/Warning.icns"));

    EXPECT_EQ(PDECoreSetIconSystemArgument(control, "none"_cc), platform::kNoSuchIcon);
    EXPECT_EQ(PDECoreSetIconSystemArgument(control, "stop"_cc), kNoError);
    // A system icon comes from no file, so it has no source.
    EXPECT_FALSE(control.data(platform::tag::kIcon).value().value().source());
}

TEST_F(JobPreview, AFileIsScaledIntoACustomImage)
{
    const auto logo = platform::Url::fromPath(PDECoreCopyPictDirectoryPathString() + u"/dv/ver/logo.tif");
    const auto image =
        MyCreateCustomImage(300, 200, [&](platform::Canvas& canvas, const platform::DrawRect& rect) {
            MyDrawImageFileToContext(canvas, rect, logo);
            return kNoError;
        });
    // A point near the lower right corner of the logo must land near that corner of the 300 by 200
    // image, so the logo fills the whole rectangle.
    EXPECT_EQ(image.value().pixel(298, 198), MyCreateImageFromURL(logo).value().pixel(94, 94));
}

} // namespace
} // namespace core
