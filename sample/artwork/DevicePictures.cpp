/*
 * Draws the units of a printer as separate layers and appends them to the catalogue. The device
 * layers share one 280 by 200 frame and one set of unit rectangles, so they line up when laid over
 * one another. Units are painted back to front from shared cabinet, drawer and tray helpers.
 * addDevicePictures stores each drawing function under its name, so nothing is painted at that
 * point. The logo has a 96 by 96 frame of its own.
 */
#include "sample/artwork/Catalogue.h"

namespace artwork {

namespace {

// Paper runs from right to left. Each unit has a place of its own, so that any of them can be missing.
constexpr double kFloor = 184;
// Neighbours overlap by one pixel so that their outlines share a column: the bridge ends at x =
// 157 and the engine starts at 156. Keep that when moving a unit.
constexpr QRectF kEngine{156, 62, 100, 118};
constexpr QRectF kFolder{118, 104, 39, 76};
constexpr QRectF kBridge{118, 80, 39, 25};
constexpr QRectF kFinisher{56, 66, 63, 114};

void drawCabinet(Sketch& sketch, const QRectF& rect)
{
    // The feet go first, as the cabinet covers their top two pixels. For a bottom of 180 they run
    // from 178 to 184, the floor.
    for (const double left : {rect.left() + 5, rect.right() - 13})
        sketch.box({left, rect.bottom() - 2, 8, kFloor - rect.bottom() + 2}, kInk, kNone, 2);
    sketch.box(rect, kPaper, kSlate, 2);
}

void drawDrawers(Sketch& sketch, const QRectF& area)
{
    for (const QRectF& drawer : cells(area, {1, 2}, 2)) {
        sketch.box(drawer, kDesk, kSlate, 2);
        sketch.box({drawer.center().x() - 12, drawer.top() + 5, 24, 3}, kBlue, kNone, 1);
    }
}

/// A tray that rises to the left from `root`, with a few sheets on it.
void drawOutputTray(Sketch& sketch, QPointF root, double length)
{
    const QPointF tip = root + QPointF(-length, -length / 4);
    sketch.line({root + QPointF(-3, -5), tip + QPointF(4, -3)}, kPaper, 4);
    sketch.line({root, tip}, kInk, 3);
}

void drawPrinter(Sketch& sketch)
{
    sketch.box({12, kFloor, 256, 2}, kGrey, kNone, 1);
    sketch.line({{kEngine.right(), 104}, {272, 94}}, kInk, 3);
    drawCabinet(sketch, kEngine);
    sketch.box({162, 38, 88, 14}, kPaper, kSlate, 4);
    sketch.box({176, 34, 52, 5}, kSlate, kNone, 2);
    sketch.box({154, 51, 104, 14}, kInk, kNone, 2);
    sketch.box({214, 56, 34, 20}, kSky, kInk, 2);
    sketch.disc({166, 74}, 2, kGreen);
    sketch.box({157, 96, 98, 1}, kMist);
    drawDrawers(sketch, {160, 102, 92, 36});
    // This pale frame marks the place that the "trays" layer fills with two drawers, so both must
    // use the same rectangle.
    sketch.box({160, 140, 92, 36}, kNone, kMist, 2);
}

void drawStapleFinisher(Sketch& sketch)
{
    drawOutputTray(sketch, {kFinisher.left(), 104}, 36);
    sketch.box({kBridge.left(), 88, kBridge.width(), 10}, kMist, kSlate);
    drawCabinet(sketch, kFinisher);
    sketch.box({kFinisher.left(), kFinisher.top(), kFinisher.width(), 8}, kInk, kNone, 2);
    sketch.line({{79, 98}, {79, 90}, {96, 90}, {96, 98}}, kRed, 2);
}

void drawBookletFinisher(Sketch& sketch)
{
    drawOutputTray(sketch, {kFinisher.left(), 168}, 30);
    drawStapleFinisher(sketch);
    sketch.box({60, 126, 55, 50}, kDesk, kSlate, 2);
    // The two pages share the edge x = 87.5, the middle of both the panel and the finisher.
    sketch.shape({{74.5, 139.5}, {87.5, 144.5}, {87.5, 163.5}, {74.5, 158.5}}, kPaper, kSlate);
    sketch.shape({{100.5, 139.5}, {87.5, 144.5}, {87.5, 163.5}, {100.5, 158.5}}, kSky, kSlate);
}

void drawPunchUnit(Sketch& sketch)
{
    sketch.box(kBridge, kAmber, kSlate, 2);
    // Less the half pixel, the middle hole falls on 137.5, the centre of the bridge.
    for (const double x : {128, 138, 148})
        sketch.disc({x - 0.5, kBridge.center().y()}, 3, kInk);
}

void drawFolder(Sketch& sketch)
{
    drawCabinet(sketch, kFolder);
    sketch.line({{129, 128}, {146, 128}, {129, 146}, {146, 146}}, kGreen, 2);
}

void drawInserter(Sketch& sketch)
{
    drawOutputTray(sketch, {76, 47}, 28);
    drawOutputTray(sketch, {76, 59}, 28);
    sketch.box({74, 40, 45, 27}, kSky, kSlate, 3);
    sketch.arrow({QPointF(97, 46), QPointF(97, 58)}, kBlue);
}

void drawLogo(Sketch& sketch)
{
    sketch.box({0, 0, 96, 96}, kInk);
    double top = 44;
    // Each tile covers part of the one before it. The tops run 44, 30, 16, so the last is centred
    // on y = 34, as is the amber tile.
    for (const QColor colour : {kBlue, kSky, kPaper}) {
        sketch.shape({{48, top}, {80, top + 18}, {48, top + 36}, {16, top + 18}}, colour, kInk);
        top -= 14;
    }
    sketch.shape({{48, 27}, {60, 34}, {48, 41}, {36, 34}}, kAmber);
}

} // namespace

void addDevicePictures(Catalogue& catalogue)
{
    const std::pair<QString, Drawing> layers[] = {
        {"printer", drawPrinter},
        {"trays",
         [](Sketch& sketch) {
             drawDrawers(sketch, {160, 140, 92, 36});
         }},
        {"output_tray",
         [](Sketch& sketch) {
             // This tray hangs on the engine itself and reaches from x = 156 to 120, across the
             // place of the bridge.
             drawOutputTray(sketch, {kEngine.left(), 100}, 36);
         }},
        {"finisher_Stapler", drawStapleFinisher},
        {"finisher_Booklet", drawBookletFinisher},
        {"punch", drawPunchUnit},
        {"folder", drawFolder},
        {"inserter", drawInserter},
    };
    for (const auto& [name, draw] : layers)
        catalogue.push_back({"Pict/dv/" + name + ".tif", {280, 200}, draw});
    catalogue.push_back({"Pict/dv/ver/logo.tif", {96, 96}, drawLogo});
}

} // namespace artwork
