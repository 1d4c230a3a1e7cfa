/*
 * Registers the layers of a print preview, all 160 by 160 pixels and in the same coordinates, so
 * that they can be stacked. addPreviewLayers goes through an upright and a lying sheet and adds
 * the bare sheet, its page contents and borders, its poster tiles and the layers that belong to
 * one edge. Edge drawings are written once, for a left edge, and the frame from edgesOf carries
 * them to the other three. Letters for sheet and edge go into the layer names.
 */
#include "sample/artwork/Catalogue.h"
#include "sample/artwork/Page.h"

#include <array>
#include <cmath>

namespace artwork {

namespace {

constexpr QRectF kPicture{0, 0, 160, 160};
/// Leaves room for staples and holes at any edge.
constexpr double kMargin = 15;
constexpr double kTileGap = 3;

struct Sheet {
    QString letter;
    QRectF rect;

    bool horizontal() const { return rect.width() > rect.height(); }
};

/// One edge of a sheet, seen as if it were the left one: x runs into the sheet, y along the edge.
struct Edge {
    QString letter;
    QTransform frame;
    double length;
    double depth;
};

// The frames map (x, y) to sheet positions, with y starting at the top or left end of each edge.
// For "B" on the upright sheet, (10, 20) becomes (30 + 20, 148 - 10) = (50, 138): 10 in from the
// bottom and 20 along it. "R" and "T" mirror rather than rotate, so lettering would come out
// reversed there.
std::array<Edge, 4> edgesOf(const QRectF& sheet)
{
    return {{
        {"L", {1, 0, 0, 1, sheet.left(), sheet.top()}, sheet.height(), sheet.width()},
        {"R", {-1, 0, 0, 1, sheet.right(), sheet.top()}, sheet.height(), sheet.width()},
        {"T", {0, 1, 1, 0, sheet.left(), sheet.top()}, sheet.width(), sheet.height()},
        {"B", {0, -1, 1, 0, sheet.left(), sheet.bottom()}, sheet.width(), sheet.height()},
    }};
}

void addLayer(Catalogue& catalogue, const QString& name, Drawing draw)
{
    // Each layer gets the full picture size, even if it paints just a staple; its position would
    // otherwise be lost.
    catalogue.push_back({"Pict/pv_tif/" + name + ".tif", kPicture.size().toSize(), std::move(draw)});
}

void drawSheet(Sketch& sketch, const QRectF& sheet)
{
    sketch.box(sheet.translated(2, 2), kMist);
    sketch.box(sheet, kPaper, kSlate);
}

void drawBooklet(Sketch& sketch, const Edge& spine)
{
    // The page that sticks out furthest is painted first, so that each nearer page covers all but
    // a rim of it. The cover then goes on top.
    for (const double fan : {9, 6, 3}) {
        sketch.shape({{0, 0.5},
                      {spine.depth + fan - 0.5, fan * 0.7},
                      {spine.depth + fan - 0.5, spine.length + fan * 0.7},
                      {0, spine.length - 0.5}},
                     kPaper, kGrey);
    }
    sketch.box({0, 0, spine.depth, spine.length}, kPaper, kSlate);
    sketch.box({-3, 0, 6, spine.length}, kInk, kNone, 2);
    sketch.box({3, 1, 3, spine.length - 2}, kDesk);
}

/// The corner away from the binding is turned over and shows that the back is printed too.
void drawTurnedCorner(Sketch& sketch, const Edge& edge)
{
    constexpr double size = 40;
    const double right = edge.depth - 0.5;
    const double bottom = edge.length - 0.5;
    const QPointF tip(right - size, bottom - size);
    // This triangle paints out the corner in the background colour; the next one is the flap, its
    // mirror image across the fold.
    sketch.shape({{tip.x(), bottom}, {right, tip.y()}, {right, bottom}}, kDesk, kGrey);
    sketch.shape({tip, {right, tip.y()}, {tip.x(), bottom}}, kSky, kInk);
    // The lines shorten with the slanted side of the flap: 26 pixels at offset 5, down to 6 at
    // offset 25.
    for (int offset = 5; offset < 30; offset += 5)
        sketch.box({tip.x() + 4.5, tip.y() + offset - 0.5, size - offset - 9, 2}, kBlue);
}

void drawBindingEdge(Sketch& sketch, const Edge& edge)
{
    sketch.box({-4, 0, 5, edge.length}, kBlue);
}

/// Without a number of holes only their line is marked.
void drawHoles(Sketch& sketch, const Edge& edge, int count)
{
    constexpr double distance = 10;
    if (count == 0)
        sketch.line({{distance + 0.5, kMargin}, {distance + 0.5, edge.length - kMargin}}, kInk, 1,
                    Qt::DotLine);
    // The row is centred on the edge. Two holes on a length of 136 lie 43.52 apart and are rounded
    // to 46 and 90. With radius 3.5 at distance 10 they end at 13.5, within kMargin. A count of 0
    // skips the loop.
    const double pitch = edge.length * (count == 4 ? 0.22 : 0.32);
    for (int hole = 0; hole < count; ++hole)
        sketch.disc({distance, std::round(edge.length / 2 + (hole - (count - 1) / 2.0) * pitch)}, 3.5, kInk);
}

void drawTwoStaples(Sketch& sketch, const Edge& edge)
{
    for (const double position : {0.28, 0.72})
        sketch.box({3, std::round(edge.length * position) - 7, 3, 14}, kRed, kNone, 1);
}

void drawCornerStaple(Sketch& sketch, const Edge&)
{
    sketch.line({{4, 13}, {13, 4}}, kRed, 3);
}

void addEdgeLayers(Catalogue& catalogue, const Sheet& sheet, const Edge& edge)
{
    const auto add = [&](const QString& pattern, const std::function<void(Sketch&, const Edge&)>& draw) {
        // The two-argument form of arg fills both places in one pass. The drawing copies the edge
        // and the function, as it outlives this call.
        addLayer(catalogue, pattern.arg(sheet.letter, edge.letter),
                 [=](Sketch& sketch) { sketch.transformed(edge.frame, [&] { draw(sketch, edge); }); });
    };
    const bool atSide = edge.letter == "L" || edge.letter == "R";
    // True for the long edges: left and right of the upright sheet, top and bottom of the lying
    // one. Booklets are bound there alone.
    if (atSide != sheet.horizontal())
        add("Base/Base_Booklet_%1_%2", drawBooklet);
    add("Duplex/Duplex_%1_%2", drawTurnedCorner);
    add("Binding Position/Binding Position_%1_%2", drawBindingEdge);
    for (const int holes : {0, 2, 3, 4}) {
        // Without a number the name has no hole part: "Punch_V_L" beside "Punch_V_2P_L".
        add("Punch/Punch_%1_" + (holes ? QString::number(holes) + "P_" : "") + "%2",
            [=](Sketch& sketch, const Edge& along) { drawHoles(sketch, along, holes); });
    }
    add("Staple/Staple_%1_2_%2", drawTwoStaples);
    // The staple sits at the origin of the frame, the upper corner for both sides. The top edge
    // starts in the same corner as the left one and would repeat it.
    if (atSide)
        add("Staple/Staple_%1_1_%2", drawCornerStaple);
}

std::vector<QRectF> pagesOn(const Sheet& sheet, QSize uprightGrid)
{
    // Grids are given for the upright sheet: 2 columns by 3 rows become 3 by 2 on the lying one.
    const QSize grid = sheet.horizontal() ? uprightGrid.transposed() : uprightGrid;
    return cells(inset(sheet.rect, kMargin), grid, 2);
}

void addPrintLayers(Catalogue& catalogue, const QString& name, const std::vector<QRectF>& pages,
                    std::optional<std::size_t> turnedPage = {})
{
    const auto drawingIn = [=](Inks inks) {
        return [=](Sketch& sketch) {
            for (std::size_t index = 0; index < pages.size(); ++index) {
                const QRectF page = inset(pages[index], pages.size() > 6 ? 2 : 4);
                // An empty turnedPage compares unequal to each index, so by default no page is
                // turned.
                sketch.transformed(index == turnedPage ? upsideDown(page) : QTransform(),
                                   [&] { drawPage(sketch, page, inks); });
            }
        };
    };
    addLayer(catalogue, "print/Color/" + name, drawingIn(kColourInks));
    addLayer(catalogue, "print/Mono/" + name, drawingIn(kMonoInks));
}

void addBorderLayer(Catalogue& catalogue, int lines, const QString& name, const std::vector<QRectF>& frames)
{
    // The name is appended after arg has run, so just the line count is filled in, at both places.
    addLayer(catalogue, QString("Borderline/Borderline%1/Borderline%1_").arg(lines) + name,
             [=](Sketch& sketch) {
                 for (const QRectF& frame : frames) {
                     // A step of 2 leaves one clear pixel between two outlines of one pixel.
                     for (int line = 0; line < lines; ++line)
                         sketch.box(inset(frame, 2 * line), kNone, kInk);
                 }
             });
}

void addPageLayers(Catalogue& catalogue, const Sheet& sheet)
{
    for (const QSize grid : {QSize(1, 1), {1, 2}, {2, 2}, {2, 3}, {3, 3}, {4, 4}}) {
        const auto pages = pagesOn(sheet, grid);
        const QString name = sheet.letter + QString("_%1up").arg(pages.size());
        addPrintLayers(catalogue, name, pages);
        addBorderLayer(catalogue, 1, name, pages);
        addBorderLayer(catalogue, 2, name, pages);
    }
    // "RR" turns the left or the lower page, "2R" the right or the upper one.
    const auto pair = pagesOn(sheet, {1, 2});
    // Cells come row by row, so index 0 is the left page of the lying sheet but the upper page of
    // the upright one.
    addPrintLayers(catalogue, sheet.letter + "_2upRR", pair, sheet.horizontal() ? 0 : 1);
    addPrintLayers(catalogue, sheet.letter + "_2up2R", pair, sheet.horizontal() ? 1 : 0);
}

void addPosterLayers(Catalogue& catalogue, const Sheet& sheet, int tilesPerSide)
{
    const QString name = sheet.letter + QString("_%1x%1").arg(tilesPerSide);
    auto tiles = cells(sheet.rect, {tilesPerSide, tilesPerSide}, kTileGap);
    addLayer(catalogue, "Poster/Poster_" + name, [=](Sketch& sketch) {
        for (const QRectF& tile : tiles) {
            // The strips paint the gaps in the background colour, so that the sheet looks cut
            // apart. Those of the last column and row fall just outside it, at x = 130 to 133 on
            // the upright sheet, and cover its shadow.
            sketch.box({tile.right(), tile.top(), kTileGap, tile.height() + kTileGap}, kDesk);
            sketch.box({tile.left(), tile.bottom(), tile.width(), kTileGap}, kDesk);
            sketch.box(tile, kNone, kSlate);
        }
    });
    // The drawing above holds its own copy of the tiles, so shrinking them here affects the
    // borders alone.
    for (QRectF& tile : tiles)
        tile = inset(tile, 3);
    addBorderLayer(catalogue, 1, name, tiles);
}

} // namespace

void addPreviewLayers(Catalogue& catalogue)
{
    addLayer(catalogue, "Background/Background",
             [](Sketch& sketch) { sketch.box(kPicture, kDesk, kNone, 6); });
    for (const Sheet& sheet : {Sheet{"V", {30, 12, 100, 136}}, Sheet{"H", {12, 30, 136, 100}}}) {
        addLayer(catalogue, "Base/Base_" + sheet.letter,
                 [=](Sketch& sketch) { drawSheet(sketch, sheet.rect); });
        addPageLayers(catalogue, sheet);
        for (const int tilesPerSide : {2, 3, 4})
            addPosterLayers(catalogue, sheet, tilesPerSide);
        for (const Edge& edge : edgesOf(sheet.rect))
            addEdgeLayers(catalogue, sheet, edge);
    }
}

} // namespace artwork
