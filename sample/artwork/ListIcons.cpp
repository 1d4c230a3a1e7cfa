/*
 * Draws small list and message icons on a 16 by 16 grid and registers each drawing function under
 * "Icons/".
 */
#include "sample/artwork/Catalogue.h"
#include "sample/artwork/Page.h"

namespace artwork {

namespace {

void drawBlankSheet(Sketch& sketch)
{
    sketch.box({2, 1, 12, 14}, kPaper, kSlate);
}

void drawOneSided(Sketch& sketch)
{
    drawBlankSheet(sketch);
    drawText(sketch, {4, 4, 8, 8}, 2, kSlate);
}

void drawTwoSided(Sketch& sketch)
{
    // Unlike a box, a shape is stroked right on its coordinates, so the halves make the outline
    // fill whole pixels. The lower right corner is left out here, and the blue triangle below
    // covers the slanted cut as the turned flap.
    sketch.shape({{2.5, 1.5}, {13.5, 1.5}, {13.5, 7.5}, {6.5, 14.5}, {2.5, 14.5}}, kPaper, kSlate);
    drawText(sketch, {4, 3, 8, 4}, 2, kSlate);
    sketch.shape({{6.5, 7.5}, {13.5, 7.5}, {6.5, 14.5}}, kBlue, kBlue);
}

void drawHint(Sketch& sketch)
{
    sketch.disc({8, 8}, 7.5, kBlue);
    sketch.box({7, 3, 2, 2}, kPaper);
    sketch.box({7, 7, 2, 6}, kPaper);
}

void drawExclamationMark(Sketch& sketch, double top, QColor colour)
{
    // Stroke, gap and dot take 5 + 1 + 2 = 8 pixels. A top of 4 therefore centres the mark in the
    // round icon, from 4 to 12.
    sketch.box({7, top, 2, 5}, colour);
    sketch.box({7, top + 6, 2, 2}, colour);
}

void drawWarning(Sketch& sketch)
{
    sketch.shape({{8, 1}, {15.5, 14.5}, {0.5, 14.5}}, kAmber, kAmber);
    drawExclamationMark(sketch, 5, kInk);
}

void drawConflict(Sketch& sketch)
{
    sketch.disc({8, 8}, 7.5, kAmber);
    drawExclamationMark(sketch, 4, kInk);
}

} // namespace

void addListIcons(Catalogue& catalogue)
{
    const std::pair<QString, Drawing> icons[] = {
        {"fl/body_brank", drawBlankSheet}, {"fl/body_simplex", drawOneSided},
        {"fl/body_duplex", drawTwoSided},  {"Hint", drawHint},
        {"Warning", drawWarning},          {"X_Hint_L", drawConflict},
    };
    for (const auto& [name, draw] : icons)
        catalogue.push_back({"Icons/" + name + ".icns", {16, 16}, draw});
}

} // namespace artwork
