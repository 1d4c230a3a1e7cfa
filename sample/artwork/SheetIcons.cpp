/*
 * Draws setting icons that show sheets of paper on a 32 by 32 grid: the order of pages, two pages
 * on one sheet, folds and staples, and overlays. pageOrder and twoPages return drawings that hold
 * copies of their arguments, and the other icons are written out as functions or lambdas. Each
 * group has its own function, and addSheetIcons calls them in turn; the groups do not depend on
 * one another.
 */
#include "sample/artwork/Catalogue.h"
#include "sample/artwork/Page.h"

namespace artwork {

namespace {

// Both sheets are centred on (16, 16) and have the same size with the sides swapped. twoPages
// compares against kLying to choose its direction.
constexpr QRectF kUpright{4, 1, 24, 30};
constexpr QRectF kLying{1, 4, 30, 24};

/// The pages of a sheet, and an arrow through them in the order in which they are filled.
Drawing pageOrder(QRectF sheet, QSize grid, const std::vector<int>& order)
{
    return [=](Sketch& sketch) {
        sketch.box(sheet, kPaper, kSlate);
        const auto pages = cells(inset(sheet, 2), grid, 2);
        for (const QRectF& page : pages)
            sketch.box(page, kDesk);
        QList<QPointF> path;
        // The order holds indexes into the cells, which run row by row, so each must be below
        // columns times rows. The arrow needs at least two of them. Rounding moves a centre such
        // as 10.5 to 11.
        for (const int page : order)
            path << pages[page].center().toPoint();
        sketch.arrow(path, kBlue);
    };
}

void addLayoutIcons(Catalogue& catalogue)
{
    addSettingIcon(catalogue, "Layout/PageLayout_LtoR", pageOrder(kLying, {2, 1}, {0, 1}));
    addSettingIcon(catalogue, "Layout/PageLayout_RtoL", pageOrder(kLying, {2, 1}, {1, 0}));
    addSettingIcon(catalogue, "Layout/PageLayout_TtoB", pageOrder(kUpright, {1, 2}, {0, 1}));

    // In a grid of two by two, 0 and 1 are the upper pages and 2 and 3 the lower ones. So 1, 3, 0,
    // 2 goes down the right column and then down the left.
    const std::pair<QString, std::vector<int>> orders[] = {
        {"SidewaysfromUpperLeft", {0, 1, 2, 3}},
        {"SidewaysfromUpperRight", {1, 0, 3, 2}},
        {"DownwardfromUpperLeft", {0, 2, 1, 3}},
        {"DownwardfromUpperRight", {1, 3, 0, 2}},
    };
    for (const auto& [name, order] : orders) {
        addSettingIcon(catalogue, "Layout/PageLayout_" + name, pageOrder(kUpright, {2, 2}, order));
        addSettingIcon(catalogue, "Layout/PageLayout_H_" + name, pageOrder(kLying, {2, 2}, order));
    }
}

// What one half of the sheet shows; Turned is the same landscape as Picture after half a turn
// about its own centre.
enum class Half { Picture, Turned, Text };

Drawing twoPages(QRectF sheet, Half first, Half second)
{
    return [=](Sketch& sketch) {
        sketch.box(sheet, kPaper, kSlate);
        const auto draw = [&](const QRectF& page, Half half) {
            if (half == Half::Text)
                drawText(sketch, page, 3, kSlate);
            else
                sketch.transformed(half == Half::Turned ? upsideDown(page) : QTransform(),
                                   [&] { drawLandscape(sketch, page, kColourInks); });
        };
        // The lying sheet is split into left and right, and any other rectangle into upper and
        // lower. Inside the margin, the lying one gives two pages of 11 by 18.
        const auto pages = cells(inset(sheet, 3), sheet == kLying ? QSize(2, 1) : QSize(1, 2), 2);
        draw(pages[0], first);
        draw(pages[1], second);
    };
}

void addCombinationIcons(Catalogue& catalogue)
{
    const auto add = [&](const QString& name, QRectF sheet, Half first, Half second) {
        addSettingIcon(catalogue, "Combination/Combination_" + name, twoPages(sheet, first, second));
    };
    // The first half is the left or upper page, so "ReversalL" and "ReversalU" turn the first and
    // "ReversalR" and "ReversalD" the second.
    add("H_2in1", kLying, Half::Picture, Half::Text);
    add("H_2Repeat", kLying, Half::Picture, Half::Picture);
    add("H_2RepeatReversalL", kLying, Half::Turned, Half::Picture);
    add("H_2RepeatReversalR", kLying, Half::Picture, Half::Turned);
    add("2in1", kUpright, Half::Picture, Half::Text);
    add("2Repeat", kUpright, Half::Picture, Half::Picture);
    add("2RepeatReversalU", kUpright, Half::Turned, Half::Picture);
    add("2RepeatReversalD", kUpright, Half::Picture, Half::Turned);
}

/// One panel of a folded sheet that stands on its edge, between two points of its upper edge.
void drawPanel(Sketch& sketch, QPointF from, QPointF to, QColor fill)
{
    // The sides go straight down by the same amount, so a panel whose upper edge slants becomes a
    // parallelogram and seems to stand at an angle.
    constexpr QPointF height{0, 20};
    sketch.shape({from, to, to + height, from + height}, fill, kSlate);
}

void drawHalfFold(Sketch& sketch)
{
    // The panels must share the point (16, 8.5), or the fold would come apart.
    drawPanel(sketch, {2.5, 2.5}, {16, 8.5}, kPaper);
    drawPanel(sketch, {16, 8.5}, {29.5, 2.5}, kSky);
}

void drawCentreStaples(Sketch& sketch, double top)
{
    // The staples straddle the middle, x = 16, and span 14 pixels in all. A top of 9 centres them
    // on the flat sheet; the folded one hangs lower at its fold and takes 11.
    sketch.box({15, top, 2, 5}, kRed);
    sketch.box({15, top + 9, 2, 5}, kRed);
}

void addFoldIcons(Catalogue& catalogue)
{
    addSettingIcon(catalogue, "Fold/Half_Fold", drawHalfFold);
    addSettingIcon(catalogue, "Fold/CenterStapleandFold", [](Sketch& sketch) {
        drawHalfFold(sketch);
        drawCentreStaples(sketch, 11);
    });
    addSettingIcon(catalogue, "Fold/CenterStaple", [](Sketch& sketch) {
        sketch.box(kLying, kPaper, kSlate);
        // The gap of 6 leaves x = 13 to 19 free between the columns of text for the staples.
        for (const QRectF& page : cells(inset(kLying, 4), {2, 1}, 6))
            drawText(sketch, page, 3);
        drawCentreStaples(sketch, 9);
    });
    addSettingIcon(catalogue, "Fold/Z_Fold", [](Sketch& sketch) {
        drawPanel(sketch, {2.5, 8.5}, {11.5, 2.5}, kPaper);
        drawPanel(sketch, {11.5, 2.5}, {20.5, 8.5}, kSky);
        drawPanel(sketch, {20.5, 8.5}, {29.5, 2.5}, kPaper);
    });
    addSettingIcon(catalogue, "Fold/LetterFoldIn", [](Sketch& sketch) {
        // The back panel goes first because both flaps lie over it. The flaps end at 18.5 and 14.5
        // and so do not meet.
        drawPanel(sketch, {5.5, 2.5}, {26.5, 2.5}, kPaper);
        drawPanel(sketch, {26.5, 2.5}, {18.5, 7.5}, kSky);
        drawPanel(sketch, {5.5, 2.5}, {14.5, 9.5}, kSky);
    });
}

void addOverlayIcons(Catalogue& catalogue)
{
    addSettingIcon(catalogue, "Overlay/Watermark_transparent_on", [](Sketch& sketch) {
        sketch.box(kUpright, kPaper, kSlate);
        // The stripe goes under the text, so that the lines stay readable across it.
        sketch.line({{10, 24}, {22, 8}}, kSky, 7);
        drawText(sketch, inset(kUpright, 4), 3);
    });
    addSettingIcon(catalogue, "Overlay/Overlay_on", [](Sketch& sketch) {
        sketch.box({3, 1, 20, 25}, kPaper, kSlate);
        drawText(sketch, {6, 5, 14, 18}, 3);
        sketch.box({10, 7, 19, 24}, kPaper, kBlue);
        // Three rows do not divide 18 pixels evenly, so the fields are 5, 6 and 5 high with gaps
        // of exactly 1.
        for (const QRectF& field : cells({13, 10, 13, 18}, {2, 3}, 1))
            sketch.box(field, kSky);
    });
}

} // namespace

void addSheetIcons(Catalogue& catalogue)
{
    addLayoutIcons(catalogue);
    addCombinationIcons(catalogue);
    addFoldIcons(catalogue);
    addOverlayIcons(catalogue);
}

} // namespace artwork
