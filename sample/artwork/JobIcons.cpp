/*
 * Builds two families of setting icons on a 32 by 32 grid. The first are one-colour symbols, some
 * with a second symbol as a badge in the lower right corner. The second are sheets of paper whose
 * content shows a kind of original, once in colour and once in grey. symbol() and original() bind
 * a plain drawing function to its colours and return a drawing, which addJobIcons hands to
 * addSettingIcon under its name.
 */
#include "sample/artwork/Catalogue.h"
#include "sample/artwork/Page.h"

namespace artwork {

namespace {

// Symbols fill the whole icon, in one colour with white details. Halved, they serve as badges.
using Symbol = void (*)(Sketch&, QColor);

void person(Sketch& sketch, QColor colour)
{
    sketch.disc({16, 10}, 6, colour);
    sketch.box({5, 18, 22, 10}, colour, kNone, 5);
}

void padlock(Sketch& sketch, QColor colour)
{
    // The body painted next hides this ring from y = 13 down, which leaves just the arch of the
    // shackle. The order of the two matters.
    sketch.disc({16, 12}, 6.5, kNone, colour, 3);
    sketch.box({6, 13, 20, 15}, colour, kNone, 2);
    sketch.box({14, 18, 4, 6}, kPaper, kNone, 2);
}

void disk(Sketch& sketch, QColor colour)
{
    for (const double top : {6, 18}) {
        sketch.box({4, top, 24, 10}, colour, kNone, 2);
        sketch.disc({23, top + 5}, 2, kPaper);
    }
}

void clock(Sketch& sketch, QColor colour)
{
    sketch.disc({16, 16}, 13, colour);
    sketch.line({{16, 8}, {16, 17}, {22, 17}}, kPaper, 3);
}

void tick(Sketch& sketch, QColor colour)
{
    sketch.disc({16, 16}, 13, colour);
    sketch.line({{9, 16}, {14, 22}, {23, 11}}, kPaper, 3);
}

void bar(Sketch& sketch, QColor colour)
{
    sketch.disc({16, 16}, 13, colour);
    sketch.box({8, 14, 16, 4}, kPaper);
}

void chart(Sketch& sketch, QColor colour)
{
    // The three bars stand on one baseline: 18 + 10, 11 + 17 and 4 + 24 all give 28.
    sketch.box({5, 18, 6, 10}, colour);
    sketch.box({13, 11, 6, 17}, colour);
    sketch.box({21, 4, 6, 24}, colour);
}

void shield(Sketch& sketch, QColor colour)
{
    sketch.shape({{16, 2}, {27, 6}, {27, 16}, {24, 23}, {16, 30}, {8, 23}, {5, 16}, {5, 6}}, colour);
}

void stamp(Sketch& sketch, QColor colour)
{
    sketch.disc({16, 8}, 5, colour);
    sketch.box({14, 10, 4, 10}, colour);
    sketch.box({6, 20, 20, 6}, colour, kNone, 2);
}

void pattern(Sketch& sketch, QColor colour)
{
    // Three cells with gaps of 2 in 22 pixels make dots of 6, at 6, 14 and 22. Halved for a badge,
    // they are 3 pixels wide and still sharp.
    for (const QRectF& dot : cells({6, 6, 22, 22}, {3, 3}, 2))
        sketch.box(dot, colour);
}

void printer(Sketch& sketch, QColor colour)
{
    sketch.box({8, 3, 16, 10}, kPaper, colour);
    // The body covers the lower end of the sheet behind it, and the sheet painted next lies over
    // the body in turn.
    sketch.box({2, 11, 28, 13}, colour, kNone, 3);
    sketch.box({8, 18, 16, 11}, kPaper, colour);
    drawText(sketch, {11, 22, 10, 4}, 3, kBlue);
}

Drawing symbol(Symbol main, QColor colour, Symbol badge = nullptr)
{
    // The functions and the colour are captured by value, so the drawing can still run after this
    // call has returned.
    return [=](Sketch& sketch) {
        main(sketch, colour);
        if (!badge)
            return;
        sketch.disc({23, 23}, 8.5, kPaper, kMist);
        // The badge shrinks to half size and moves by 15, which takes its middle from 16 to 16 / 2
        // + 15 = 23, the centre of the white disc. That disc parts it from the main symbol. Badges
        // are blue whatever the main colour is.
        sketch.transformed({0.5, 0, 0, 0.5, 15, 15}, [&] { badge(sketch, kBlue); });
    };
}

// What the kinds of original look like, within kOriginal.
constexpr QRectF kOriginal{7, 5, 18, 22};
using Original = void (*)(Sketch&, const Inks&);

void mixed(Sketch& sketch, const Inks& inks)
{
    drawPage(sketch, kOriginal, inks);
}

void plan(Sketch& sketch, const Inks& inks)
{
    sketch.disc({18, 12}, 6, kNone, kSlate);
    sketch.shape({{7.5, 9.5}, {7.5, 26.5}, {24.5, 26.5}}, inks.sky, inks.hill);
}

void sliders(Sketch& sketch, const Inks& inks)
{
    // The first point names its type because the element type of the list is deduced from it; the
    // other braces then convert to QPointF.
    for (const QPointF knob : {QPointF(12, 9), {20, 16}, {15, 23}}) {
        sketch.box({kOriginal.left(), knob.y() - 1, kOriginal.width(), 2}, kMist);
        sketch.disc(knob, 3, inks.hill);
    }
}

void columns(Sketch& sketch, const Inks& inks)
{
    sketch.box({7, 5, 18, 3}, inks.hill);
    drawText(sketch, {7, 10, 8, 17}, 2);
    drawPage(sketch, {17, 10, 8, 17}, inks);
}

void photo(Sketch& sketch, const Inks& inks)
{
    drawLandscape(sketch, kOriginal, inks);
}

void slide(Sketch& sketch, const Inks& inks)
{
    sketch.box(kOriginal, inks.sky);
    // The offset of 8.5 puts the halved bars on whole pixels: the left edges 5, 13 and 21 become
    // 11, 15 and 19. The baseline of 28 becomes 24, inside the slide.
    sketch.transformed({0.5, 0, 0, 0.5, 8.5, 10}, [&] { chart(sketch, inks.hill); });
}

void text(Sketch& sketch, const Inks& inks)
{
    sketch.box({7, 5, 12, 3}, inks.hill);
    drawText(sketch, {7, 11, 18, 16}, 3, kSlate);
}

void globe(Sketch& sketch, const Inks& inks)
{
    sketch.disc({16, 16}, 8.5, inks.sky, inks.hill);
    // Squeezing a circle to 0.45 of its width gives the meridian. The pen is squeezed with it,
    // from 1.6 to about 0.7 at the sides, hence the wider pen.
    sketch.transformed({0.45, 0, 0, 1, 16, 16}, [&] { sketch.disc({0, 0}, 8.5, kNone, inks.hill, 1.6); });
    sketch.line({{8, 15.5}, {24, 15.5}}, inks.hill);
}

Drawing original(Original draw, Inks inks)
{
    return [=](Sketch& sketch) {
        // The sheet has to come first, since it is opaque and the content is painted on top of it.
        sketch.box({4, 1, 24, 30}, kPaper, kSlate);
        draw(sketch, inks);
    };
}

} // namespace

void addJobIcons(Catalogue& catalogue)
{
    // Pairs such as Account_off and Account_on differ in colour alone, so a change to a symbol
    // shows in both.
    const std::pair<QString, Drawing> symbols[] = {
        {"JobManage/Jobmanagement_print", symbol(printer, kSlate)},
        {"JobManage/Jobmanagement_Secure", symbol(printer, kSlate, padlock)},
        {"JobManage/Jobmanagement_HDD", symbol(disk, kBlue)},
        {"JobManage/Jobmanagement_p_HDD", symbol(printer, kSlate, disk)},
        {"JobManage/Jobmanagement_Temporary", symbol(printer, kSlate, clock)},
        {"JobManage/Jobmanagement_Proof", symbol(printer, kSlate, tick)},
        {"JobManage/Jobmanagement_AuthPrint", symbol(printer, kSlate, person)},
        {"Authentication/Authentication_off", symbol(person, kMist)},
        {"Authentication/Authentication_on", symbol(person, kBlue)},
        {"AccountTrack/Account_off", symbol(chart, kMist)},
        {"AccountTrack/Account_on", symbol(chart, kBlue)},
        {"CopyProtect/CP_off", symbol(shield, kMist)},
        {"CopyProtect/CP_on_HIDE_off", symbol(shield, kBlue)},
        {"CopyProtect/CP_on_HIDE_on", symbol(shield, kBlue, pattern)},
        {"CopyProtect/CP2_Off", symbol(shield, kMist)},
        {"CopyProtect/CP2_Guard", symbol(shield, kBlue, bar)},
        {"CopyProtect/CP2_Password", symbol(shield, kBlue, padlock)},
        {"CopyProtect/CP2_Protect", symbol(shield, kBlue, tick)},
        {"CopyProtect/CP2_Stamp", symbol(shield, kBlue, stamp)},
    };
    for (const auto& [name, drawing] : symbols)
        addSettingIcon(catalogue, name, drawing);

    const std::pair<QString, Original> originals[] = {
        {"Auto", mixed},  {"CAD", plan},     {"Custom", sliders}, {"DTP", columns},
        {"Photo", photo}, {"Presen", slide}, {"Text", text},      {"Web", globe},
    };
    for (const auto& [name, draw] : originals) {
        // Both versions run the same function and differ just in the inks, so an original should
        // take its colours from there if it is to look different in grey.
        addSettingIcon(catalogue, "ImageQuality/Color_" + name, original(draw, kColourInks));
        addSettingIcon(catalogue, "ImageQuality/Mono_" + name, original(draw, kMonoInks));
    }
}

} // namespace artwork
