/*
 * Checks drawing by comparing single pixels of a grabbed window, and checks that picture and icon
 * files are read, reread and refused correctly. Icons are registered under a signature and type,
 * handed to an icon control and then unregistered, so what appears afterwards comes from the
 * control's own hold on them. File tests write their own bytes through a `ScratchPrinter` and read
 * them back by path.
 */
#include "platform/foundation/Files.h"
#include "tests/platform/toolbox/ToolboxTest.h"
#include "tests/support/ScratchPrinter.h"

namespace test {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};
constexpr StringView kTiff = u"/Library/Printers/TREVALOSPREN/761/Pict/dv/printer.tif";
constexpr StringView kIcns = u"/Library/Printers/TREVALOSPREN/761/Icons/Hint.icns";

using Graphics = ToolboxTest;

TEST_F(Graphics, PicturesDrawUprightInTheWindowsCoordinatesFromTheBottomLeft)
{
    const Image redOverBlue = *Image::render(4, 4, [](Canvas& canvas) {
        // Heights count from the bottom in a canvas, so blue fills the lower half and red the
        // upper.
        canvas.fill({0, 0, 4, 2}, kBlue);
        canvas.fill({0, 2, 4, 2}, kRed);
        return kNoError;
    });
    open(R"(<pane at="10 20 200 200"><picture id="3" at="10 10 40 40"/></pane>)");
    // The picture covers 20 to 60 across and 30 to 70 down in a window 300 high, so its bottom
    // edge is at 300 - 70 = 230. The image is drawn 80 wide on purpose: it has to be clipped at
    // 60, where the background shows again.
    observe(control(3), event::kControlDraw, [&](const Event& draw) {
        (*draw.get(parameter::kCanvas))->draw({20, 230, 80, 40}, redOverBlue);
    });

    const Image shown = *robot::grab(window);
    EXPECT_EQ(shown.pixel(20, 30), kRed);
    EXPECT_EQ(shown.pixel(59, 69), kBlue);
    EXPECT_EQ(shown.pixel(60, 30), shown.pixel(399, 0));
    EXPECT_FALSE(Image::render(4, 4, [](Canvas&) { return kFailed; }));
}

TEST_F(Graphics, AnIconLivesWhileItIsRegisteredOrShown)
{
    const ScratchPrinter printer;
    open(R"(<icon id="3" at="0 0 16 16"/>)");
    const Color empty = robot::grab(window)->pixel(8, 2);

    control(3).setData(tag::kIcon, registerIcon("Test"_cc, "hint"_cc, Url::fromPath(kIcns)));
    EXPECT_EQ(findIcon("Test"_cc, "hint"_cc)->source(), Url::fromPath(kIcns));
    unregisterIcon("Test"_cc, "hint"_cc);
    EXPECT_EQ(findIcon("Test"_cc, "hint"_cc).status(), kNoSuchIcon);
    EXPECT_NE(robot::grab(window)->pixel(8, 2), empty);
}

TEST_F(Graphics, AnIconFileOfTheOlderKindIsReadAgainWhenItChanges)
{
    const auto block = [](const std::string& type, const std::string& content) {
        const std::size_t size = content.size() + 8;
        // The big-endian size counts the 8 header bytes too: 256 bytes of content give 264, stored
        // as 0, 0, 1, 8. Just the two low bytes are filled in, so a block must stay below 65,536
        // bytes.
        return type + std::string{0, 0, static_cast<char>(size >> 8), static_cast<char>(size)} + content;
    };
    // One color's 256 pixels, in two runs of 128.
    const std::string full = "\xfd\xff\xfd\xff";
    // The length is given because the text contains zero bytes, at the first of which it would
    // otherwise end.
    const std::string none("\xfd\0\xfd\0", 4);
    const std::string opaque = block("s8mk", std::string(256, '\xff'));

    const ScratchPrinter printer;
    open(R"(<icon id="3" at="0 0 16 16"/>)");
    for (const Color& color : {kRed, kBlue, kRed}) {
        // The planes follow each other as red, green and blue; green stays empty.
        const std::string planes = (color.red > 0 ? full : none) + none + (color.blue > 0 ? full : none);
        printer.write(kIcns, block("icns", block("is32", planes) + opaque));
        control(3).setData(tag::kIcon, registerIcon("Test"_cc, "hint"_cc, Url::fromPath(kIcns)));
        unregisterIcon("Test"_cc, "hint"_cc);
        EXPECT_EQ(robot::grab(window)->pixel(8, 8), color);
    }
}

TEST_F(Graphics, DamagedFilesGiveNothingAndSayNothing)
{
    const ScratchPrinter printer;
    EXPECT_EQ(Image::read(Url::fromPath(kTiff)).value().pixel(0, 0).alpha, 0);

    const Url damaged = Url::fromPath(u"/damaged");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Image::read(damaged));
    for (const StringView path : {kTiff, kIcns}) {
        const std::string whole = readFile(path).value();
        const std::string garbled = whole.substr(0, 8) + std::string(whole.size() - 8, '\xff');
        for (const std::string& bytes :
             {std::string(), whole.substr(0, 6), whole.substr(0, whole.size() / 2), garbled}) {
            printer.write(u"/damaged", bytes);
            // Just the TIFF goes through `Image::read`; the icon file is tried by registration
            // alone.
            EXPECT_FALSE(path == kTiff && Image::read(damaged)) << bytes.size();
            EXPECT_FALSE(registerIcon("Test"_cc, "hint"_cc, damaged)) << bytes.size();
        }
    }
    std::string badPng = readFile(kIcns).value();
    // Flips one bit a few bytes into the compressed data and leaves the stored checksum as it was.
    // Whether registration succeeds is left open here; it must just print nothing.
    badPng.at(badPng.find("IDAT") + 8) ^= 1;
    printer.write(u"/damaged", badPng);
    registerIcon("Test"_cc, "hint"_cc, damaged);
    unregisterIcon("Test"_cc, "hint"_cc);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

} // namespace
} // namespace test
