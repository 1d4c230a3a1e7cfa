/*
 * Two steps from a row to its picture are checked without any window. SheetOfRow settles a row's
 * sides, holes and staples from the row, the body and the list's own options, and the layer table
 * then names the images to be drawn for a set of preview settings.
 */
#include "folioset/editor/RowSheet.h"

#include "core/ppd/FeatureCodes.h"
#include "folioset/editor/ListPreview.h"

#include <gtest/gtest.h>

namespace folioset {
namespace {

/// A row whose display texts are its keywords.
FoliosetRow Row(const char16_t* printType, const char16_t* punch, const char16_t* staple)
{
    return {
        .stapleText = staple, .punchText = punch, .printType = printType, .staple = staple, .punch = punch};
}

TEST(RowSheet, ARowTakesWhatItLacksFromTheBodyThenFromTheList)
{
    const FoliosetRow plain = Row(u"Single", u"Off", u"Off");
    const FoliosetRow finished = Row(u"Double", u"4holes", u"1StapleRight");
    // Same takes the body's value, in any case of letters. On takes the body's option if the body
    // has one, such as 4holes, and otherwise the list's 3holes or 2Staples. Off stays off even
    // over a finished body, and values unknown to the preview, such as 5holes, give a plain sheet.
    const std::tuple<FoliosetRow, FoliosetRow, RowSheet> examples[] = {
        {Row(u"Same", u"Same", u"Same"), plain, {}},
        {Row(u"same", u"same", u"same"), finished, {true, true, kFourHoles, true, kOneStapleRight}},
        {Row(u"Double", u"On", u"On"), plain, {true, true, kThreeHoles, true, kTwoStaples}},
        {Row(u"Single", u"On", u"On"), finished, {false, true, kFourHoles, true, kOneStapleRight}},
        {Row(u"Blank", u"Off", u"Off"), finished, {.blankPage = true}},
        {Row(u"Single", u"2holes", u"1stapleleft"),
         finished,
         {.staple = true, .stapleOption = kOneStapleLeft}},
        {Row(u"Same", u"On", u"Same"), Row(u"Booklet", u"5holes", u"CenterStaple"), {}},
        {FoliosetRow(), finished, {}},
    };
    for (const auto& example : examples) {
        const auto& [row, body, sheet] = example;
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the index of the failing example.
        EXPECT_EQ(SheetOfRow(row, body, u"3holes", u"2Staples"), sheet) << "example " << &example - examples;
    }
}

TEST(RowSheet, LayersDifferFromTheJobsInCombinationsBookletsAndBlankSheets)
{
    // A blank page loses its print layer but keeps the base sheet, and a poster still gets its
    // grid. The booklet and the poster have no binding layer.
    const std::pair<PreviewSettings, std::vector<String>> examples[] = {
        {{.nupOK = true,
          .combination = true,
          .borderOK = true,
          .combinationType = kCombine2in1,
          .pagesPerSheet = 2,
          .borderType = 1},
         {u"Background", u"Base_H", u"Color/H_2up", u"Binding Position_H_L"}},
        {{.booklet = true, .bookletType = kBookletTop}, {u"Background", u"Base_Booklet_H_T", u"Color/V_1up"}},
        {{.borderOK = true, .blankPage = true, .borderType = 2},
         {u"Background", u"Base_V", u"Binding Position_V_L"}},
        {{.poster = true, .posterBorder = true, .blankPage = true, .posterType = 2},
         {u"Background", u"Base_V", u"Poster_V_2x2"}},
    };
    for (const auto& [settings, expected] : examples) {
        std::vector<String> names;
        // The table's order is part of the expectation, and an entry whose namer gives no name
        // adds no layer.
        for (const LayerDefEntry& layer : layerDef) {
            if (const LayerName name = layer.namer(settings))
                names.push_back(*name);
        }
        EXPECT_EQ(names, expected);
    }
}

} // namespace
} // namespace folioset
