/*
 * Works out which picture file stands for each layer of the preview. MakeLayerTable pairs the
 * namers with their folders by position, and LayerPath calls a namer and completes the path. Most
 * namers test whether their feature is on and then pass a direction and some codes to Join, which
 * gives nothing as soon as one piece is missing. A setting without a known picture therefore drops
 * its layer instead of leading to a wrong file name. The LayerRules adjust the direction, the
 * borders and the booklet check.
 */
#include "core/preview/LayerNames.h"

#include "core/ppd/FeatureCodes.h"
#include "core/preview/ByCode.h"
#include "core/preview/SheetDirection.h"
#include "core/settings/DriverFolder.h"
#include "platform/printing/TicketKeys.h"

namespace core {

namespace {

/// The pieces with "_" between them; none when one of them is missing.
LayerName Join(std::initializer_list<OptionalText> pieces)
{
    String name;
    for (const OptionalText& piece : pieces) {
        if (!piece)
            return std::nullopt;
        // The separator is added only once there is text before it: Staple, H, 2 and L become
        // Staple_H_2_L.
        if (!name.empty())
            name += u'_';
        name += *piece;
    }
    return name;
}

bool IsHorizontal(const PreviewSettings& settings, const LayerRules& rules)
{
    // Without a combination the pages per sheet decide. With one, the rules choose between the
    // orientation alone, where portrait counts as horizontal, and the direction worked out for the
    // combination, where an unknown one counts as vertical.
    if (!settings.combination)
        return IsRotateForDirNup(settings.orientation, settings.pagesPerSheet);
    if (!rules.combinationCountsPages)
        return IsPortrait(settings.orientation);
    return CombinationDirection(settings) == SheetDirection::Horizontal;
}

StringView Direction(const PreviewSettings& settings, const LayerRules& rules)
{
    return IsHorizontal(settings, rules) ? u"H" : u"V";
}

OptionalText BindLetter(const PreviewSettings& settings)
{
    return ByCode<StringView>(settings.bindPosition,
                              {{kBindLeft, u"L"}, {kBindRight, u"R"}, {kBindTop, u"T"}, {kBindBottom, u"B"}});
}

StringView NupName(const PreviewSettings& settings)
{
    // A count without a row, such as 1, falls back to 1up, so this piece cannot make Join fail.
    return ByCode<StringView>(settings.pagesPerSheet,
                              {{2, u"2up"}, {4, u"4up"}, {6, u"6up"}, {9, u"9up"}, {16, u"16up"}})
        .value_or(u"1up");
}

OptionalText PosterName(const PreviewSettings& settings)
{
    return ByCode<StringView>(settings.posterType, {{2, u"2x2"}, {3, u"3x3"}, {4, u"4x4"}});
}

OptionalText CombinationName(const PreviewSettings& settings)
{
    // Several types share a picture: a repeat looks like a plain 2in1, reversed left like reversed
    // down, and reversed right like reversed up.
    return ByCode<StringView>(settings.combinationType, {{kCombine2in1, u"2up"},
                                                         {kCombineRepeat, u"2up"},
                                                         {kCombineReversedLeft, u"2upRR"},
                                                         {kCombineReversedRight, u"2up2R"},
                                                         {kCombineReversedUp, u"2up2R"},
                                                         {kCombineReversedDown, u"2upRR"}});
}

/// The pages that have a border of that many lines around them.
OptionalText BorderedPages(const PreviewSettings& settings, const LayerRules& rules, int lines)
{
    const bool doubled =
        settings.borderType == platform::kDoubleHairline || settings.borderType == platform::kDoubleThickLine;
    // The line count must match the border type, so at most one of the two border layers gets page
    // borders. A double hairline with 4 pages gives 4up for 2 lines and nothing for 1.
    if (settings.poster || !settings.borderOK || lines != (doubled ? 2 : 1))
        return std::nullopt;
    if (!settings.combination)
        return NupName(settings);
    return rules.combinationHasBorders ? OptionalText(u"2up") : std::nullopt;
}

} // namespace

LayerName BackgroundLayerName(const PreviewSettings&, const LayerRules&)
{
    return u"Background";
}

LayerName BaseLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    const StringView direction = Direction(settings, rules);
    if (!settings.booklet)
        return Join({u"Base", direction});

    const OptionalText booklet = ByCode<StringView>(
        settings.bookletType,
        {{kBookletTop, u"H_T"}, {kBookletBottom, u"H_B"}, {kBookletRight, u"V_R"}, {kBookletLeft, u"V_L"}});
    // The booklet pieces begin with H or V, which is compared with the sheet's own direction: V_R
    // on a horizontal sheet gives no base layer. An unknown booklet type passes this test and is
    // dropped by Join.
    if (booklet && rules.bookletMustFitSheet && !booklet->starts_with(direction))
        return std::nullopt;
    return Join({u"Base", u"Booklet", booklet});
}

LayerName PrintLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    // Only the combination can leave this empty, through a type without a row. Four pages on a
    // horizontal sheet in colour end up as Color/H_4up.
    const LayerName pages = Join(
        {Direction(settings, rules), settings.combination ? CombinationName(settings) : NupName(settings)});
    if (settings.blankPage || !pages)
        return std::nullopt;
    return (settings.monochrome() ? u"Mono/" : u"Color/") + *pages;
}

LayerName PosterLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (!settings.poster || settings.combination)
        return std::nullopt;
    return Join({u"Poster", Direction(settings, rules), PosterName(settings)});
}

LayerName SingleBorderLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (settings.blankPage)
        return std::nullopt;
    OptionalText bordered = BorderedPages(settings, rules, 1);
    // BorderedPages gives nothing for a poster, which leaves room for the poster's own border
    // here. It exists only as a single line; DoubleBorderLayerName has no such step.
    if (!bordered && settings.posterBorder)
        bordered = PosterName(settings);
    return Join({u"Borderline1", Direction(settings, rules), bordered});
}

LayerName DoubleBorderLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (settings.blankPage)
        return std::nullopt;
    return Join({u"Borderline2", Direction(settings, rules), BorderedPages(settings, rules, 2)});
}

LayerName DuplexLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (!settings.duplex)
        return std::nullopt;
    return Join({u"Duplex", Direction(settings, rules), BindLetter(settings)});
}

LayerName BindingLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    // There is no switch for this layer: outside booklets and posters it appears whenever the bind
    // position has a letter.
    if (settings.booklet || settings.poster)
        return std::nullopt;
    return Join({u"Binding Position", Direction(settings, rules), BindLetter(settings)});
}

LayerName PunchLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (!settings.punch)
        return std::nullopt;
    const OptionalText holes = ByCode<StringView>(
        settings.punchOption, {{kTwoHoles, u"2P"}, {kThreeHoles, u"3P"}, {kFourHoles, u"4P"}});
    // An unknown hole count must not reach Join, which would drop the layer. The name goes without
    // it instead: Punch_V_L where two holes would give Punch_V_2P_L.
    if (!holes)
        return Join({u"Punch", Direction(settings, rules), BindLetter(settings)});
    return Join({u"Punch", Direction(settings, rules), holes, BindLetter(settings)});
}

LayerName StapleLayerName(const PreviewSettings& settings, const LayerRules& rules)
{
    if (!settings.staple)
        return std::nullopt;
    const StringView direction = Direction(settings, rules);
    // A single staple brings its own side, whereas two staples follow the bind position and vanish
    // when that has no letter.
    switch (settings.stapleOption) {
    case kOneStapleLeft: return Join({u"Staple", direction, u"1", u"L"});
    case kOneStapleRight: return Join({u"Staple", direction, u"1", u"R"});
    case kTwoStaples: return Join({u"Staple", direction, u"2", BindLetter(settings)});
    default: return std::nullopt;
    }
}

LayerTable MakeLayerTable(const std::array<LayerNamer, kLayerCount>& namers)
{
    // The position is the only link between a folder and its namer, so this list and the one in
    // layerDef must be changed together.
    constexpr std::array<StringView, kLayerCount> folders{
        u"Background/",
        u"Base/",
        u"print/",
        u"Poster/",
        u"Borderline/Borderline1/",
        u"Borderline/Borderline2/",
        u"Duplex/",
        u"Binding Position/",
        u"Punch/",
        u"Staple/",
    };
    LayerTable table;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer)
        table[layer] = {namers[layer], folders[layer]};
    return table;
}

const LayerTable layerDef = MakeLayerTable({
    NamerFor<BackgroundLayerName>,
    NamerFor<BaseLayerName>,
    NamerFor<PrintLayerName>,
    NamerFor<PosterLayerName>,
    NamerFor<SingleBorderLayerName>,
    NamerFor<DoubleBorderLayerName>,
    NamerFor<DuplexLayerName>,
    NamerFor<BindingLayerName>,
    NamerFor<PunchLayerName>,
    NamerFor<StapleLayerName>,
});

std::optional<String> LayerPath(const LayerDefEntry& layer, const PreviewSettings& settings)
{
    const LayerName name = layer.namer(settings);
    if (!name)
        return std::nullopt;
    // The print layer's name brings a subfolder of its own, so a path can end in
    // /pv_tif/print/Mono/V_1up.tif.
    return PDECoreCopyPictDirectoryPathString() + u"/pv_tif/" + String(layer.folder) + *name + u".tif";
}

} // namespace core
