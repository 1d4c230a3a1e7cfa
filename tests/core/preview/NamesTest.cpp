/*
 * Checks which layer and icon pictures the preview picks for a job, and that the sample folders
 * hold exactly those pictures. Options are applied to a job, read into a PreviewSettings, and
 * passed to the namers in the layer and icon tables. The table-driven tests compare the resulting
 * names for chosen options. The last test skips the job, feeds the namers random settings and
 * compares the collected paths with the files on disk.
 */
#include "core/preview/IconNames.h"
#include "core/preview/ImageFiles.h"
#include "core/preview/LayerNames.h"
#include "core/settings/DriverFolder.h"
#include "platform/foundation/Files.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

namespace core {
namespace {

// One row of a table: the options for a fresh job and the text expected from the namers. Layer
// names are joined with commas, and a lone dash means that no icon is named.
struct Example {
    StringView options; ///< as `lp -o` takes them
    std::string names;
};

class PreviewNames : public testing::Test {
protected:
    // Each call starts from a new job, so no option leaks from one example into the next. An
    // option that the job refuses fails the test instead of silently leaving a default in place.
    // The two readers fill the same structure, and both must run before a namer is asked.
    PreviewSettings settingsOf(StringView options) const
    {
        const auto job = printer.createJob();
        // Options are separated by single spaces and split at the equals sign, so a value in the
        // tables cannot contain either.
        for (const StringView option : platform::split(options, u' ')) {
            const auto sides = platform::split(option, u'=');
            EXPECT_TRUE(job->applyOption(sides.front(), sides.back()));
        }
        PreviewSettings settings;
        ReadSheetSettings(settings, job->session());
        ReadIconSettings(settings, job->session());
        return settings;
    }

    test::ScratchPrinter printer;
};

std::string LayersAboveBackground(const PreviewSettings& settings)
{
    std::string names;
    // The first row is the background and is skipped. The rest are asked in table order, so the
    // text also proves the order of the layers; a namer without an answer leaves its layer out.
    for (const LayerDefEntry& layer : std::span(layerDef).subspan(1)) {
        if (const LayerName name = layer.namer(settings))
            names += (names.empty() ? "" : ", ") + platform::toUtf8(*name);
    }
    return names;
}

std::string IconOf(std::size_t slot, const PreviewSettings& settings)
{
    const IconName icon = iconDef.at(slot).namer(settings);
    return icon ? platform::toUtf8(icon->name) : "-";
}

TEST_F(PreviewNames, LayersFollowTheJob)
{
    // Two pages per sheet turn the paper: a portrait job gets the H pictures and a landscape job
    // the V ones, while four or nine pages keep the direction. A combination beats number-up, so
    // 2repeatreD with number-up=6 is drawn as two pages, border included. Posters and booklets
    // have no binding position. Punch and staple options count only with PunchSet or StapleSet,
    // and a centre staple has no layer even then.
    const Example examples[] = {
        {u"copies=1", "Base_V, Color/V_1up, Binding Position_V_L"},
        {u"SelectColor=Grayscale landscape=true", "Base_H, Mono/H_1up, Binding Position_H_L"},
        {u"number-up=2", "Base_H, Color/H_2up, Binding Position_H_L"},
        {u"number-up=2 landscape=true", "Base_V, Color/V_2up, Binding Position_V_L"},
        {u"number-up=4 orientation-requested=5 page-border=single-thick",
         "Base_H, Color/H_4up, Borderline1_H_4up, Binding Position_H_L"},
        {u"number-up=9 page-border=double", "Base_V, Color/V_9up, Borderline2_V_9up, Binding Position_V_L"},
        {u"Combination=2in1", "Base_H, Color/H_2up, Binding Position_H_L"},
        {u"Combination=2repeatreD number-up=6 page-border=single",
         "Base_V, Color/V_2upRR, Borderline1_V_2up, Binding Position_V_L"},
        {u"Combination=2repeatreR", "Base_H, Color/H_2up2R, Binding Position_H_L"},
        {u"Combination=2repeatreU landscape=true", "Base_V, Color/V_2up2R, Binding Position_V_L"},
        {u"Combination=2repeatreL", "Base_H, Color/H_2upRR, Binding Position_H_L"},
        {u"Combination=3x3 VQBorderLine=True page-border=double",
         "Base_V, Color/V_1up, Poster_V_3x3, Borderline1_V_3x3"},
        {u"VQDuplex=Booklet", "Base_Booklet_V_L, Color/V_1up"},
        {u"VQDuplex=Booklet Binding=TopBinding landscape=true", "Base_Booklet_H_T, Color/H_1up"},
        {u"VQDuplex=Booklet Binding=RightBinding landscape=true", "Color/H_1up"},
        {u"VQDuplex=Double Binding=TopBinding PunchSet=True PunchOption=3holes StapleSet=True "
         u"StapleOption=2Staples",
         "Base_V, Color/V_1up, Duplex_V_T, Binding Position_V_T, Punch_V_3P_T, Staple_V_2_T"},
        {u"PunchSet=True StapleSet=True StapleOption=1StapleRight",
         "Base_V, Color/V_1up, Binding Position_V_L, Punch_V_L, Staple_V_1_R"},
        {u"PunchOption=2holes StapleSet=True StapleOption=CenterStaple",
         "Base_V, Color/V_1up, Binding Position_V_L"},
    };
    for (const Example& example : examples)
        EXPECT_EQ(LayersAboveBackground(settingsOf(example.options)), example.names)
            << platform::toUtf8(example.options);
}

TEST_F(PreviewNames, IconsFollowTheJob)
{
    // The number is the row in iconDef. Row 3 shows one thing at a time: a fold comes before a
    // watermark, and a centre staple shows when Fold is None. In row 0 the reading direction turns
    // with the sheet, so lrtb on two landscape pages runs from top to bottom. In row 7 the
    // presence of JimonModeHideOption switches from the CP2 names to the CP names.
    const std::pair<std::size_t, Example> examples[] = {
        {0, {u"number-up=1", "-"}},
        {0, {u"number-up=2 number-up-layout=tbrl", "PageLayout_RtoL"}},
        {0, {u"number-up=2 number-up-layout=lrtb landscape=true", "PageLayout_TtoB"}},
        {0, {u"number-up=4 number-up-layout=tblr landscape=true", "PageLayout_H_DownwardfromUpperLeft"}},
        {0, {u"number-up=6 number-up-layout=rltb", "PageLayout_H_SidewaysfromUpperRight"}},
        {0, {u"number-up=6 number-up-layout=lrtb landscape=true", "PageLayout_SidewaysfromUpperLeft"}},
        {0, {u"number-up=4 number-up-layout=btlr", "PageLayout_"}},
        {1, {u"OutputMethod=Store", "Jobmanagement_HDD"}},
        {1, {u"OutputMethod=Wait", "Jobmanagement_Temporary"}},
        {2, {u"Combination=2x2", "-"}},
        {2, {u"Combination=2repeatreL", "Combination/Combination_H_2RepeatReversalL"}},
        {2, {u"Combination=2repeatreL landscape=true", "-"}},
        {2, {u"Combination=2repeatreU number-up=2", "Combination/Combination_2RepeatReversalU"}},
        {3, {u"Fold=ZFold2 WaterMarkEnable=True", "Fold/Z_Fold"}},
        {3, {u"Fold=None StapleOption=CenterStaple", "Fold/CenterStaple"}},
        {3, {u"WaterMarkEnable=False FormEnable=True", "Overlay/Overlay_on"}},
        {3, {u"WaterMarkEnable=True FormEnable=True", "Overlay/Watermark_transparent_on"}},
        {4, {u"OriginalImageType=Document", "Color_Auto"}},
        {4, {u"OriginalImageType=Web SelectColor=Grayscale", "Mono_Web"}},
        {4, {u"OriginalImageType=Other", "-"}},
        {5, {u"VQAuthentication=True", "Authentication_on"}},
        {6, {u"VQAuthentication=True", "Account_off"}},
        {7, {u"CopyProtectSet=False", "CP2_Off"}},
        {7, {u"CopyProtectSet=False JimonModeHideOption=On", "CP_off"}},
        {7, {u"CopyProtectSet=True JimonModeHideOption=On", "CP_on_HIDE_on"}},
        {7, {u"CopyProtectSet=True CopyProtectOption=PasswordCopy", "CP2_Password"}},
    };
    for (const auto& [slot, example] : examples)
        EXPECT_EQ(IconOf(slot, settingsOf(example.options)), example.names)
            << platform::toUtf8(example.options);
}

TEST(SettingSlots, OverlaysTakeWhatCombinationAndFoldLeave)
{
    // Each row lists what the printer offers and the namers expected in the two slots, null for an
    // empty one. A combination takes the first slot and a fold the second. Watermark and form get
    // a slot each while both are free, share one when a single slot is left, and vanish when none
    // is. With watermark, form and fold, the fold holds the second slot, so the shared namer goes
    // into the first.
    const std::tuple<std::string_view, IconNamer, IconNamer> examples[] = {
        {"", nullptr, nullptr},
        {"watermark", GetIconNameWMark, nullptr},
        {"form", GetIconNameForm, nullptr},
        {"watermark form", GetIconNameWMark, GetIconNameForm},
        {"watermark form fold", GetIconNameWMarkForm, GetIconNameFold},
        {"2in1 watermark", GetIconName2in1, GetIconNameWMark},
        {"2in1 form", GetIconName2in1, GetIconNameForm},
        {"2in1 watermark form", GetIconName2in1, GetIconNameWMarkForm},
        {"2in1 watermark form fold", GetIconName2in1, GetIconNameFold},
    };
    for (const auto& [offered, first, second] : examples) {
        // A plain text search is enough, since none of the four words is contained in another.
        const auto has = [list = offered](const char* word) { return list.find(word) != list.npos; };
        const PreviewSettings settings{.combinationOffered = has("2in1"),
                                       .foldOffered = has("fold"),
                                       .watermarkOffered = has("watermark"),
                                       .formOffered = has("form")};
        EXPECT_EQ(GetSettingProc1(settings), first) << offered;
        EXPECT_EQ(GetSettingProc2(settings), second) << offered;
    }
}

/// Random settings, a little past every range, with a fixed seed.
std::vector<PreviewSettings> ManySettings()
{
    using S = PreviewSettings;
    std::mt19937 random;
    // The number must be large enough for every nameable picture to turn up at least once. One
    // that is never drawn would make the file counts below differ.
    std::vector<S> all(20000);
    for (S& settings : all) {
        for (const auto flag :
             {&S::nupOK, &S::layoutOK, &S::booklet, &S::poster, &S::posterBorder, &S::combination,
              &S::borderOK, &S::duplex, &S::punch, &S::staple, &S::watermark, &S::form,
              &S::combinationOffered, &S::foldOffered, &S::watermarkOffered, &S::formOffered})
            settings.*flag = random() % 2 == 0;
        // Codes run from -1 to 8. The generator yields unsigned numbers, so the cast has to come
        // before the subtraction, or 0 - 1 would wrap around.
        for (const auto code : {&S::selectColor, &S::originalImageType, &S::bookletType, &S::posterType,
                                &S::combinationType, &S::layoutDirection, &S::borderType, &S::bindPosition,
                                &S::punchOption, &S::stapleOption, &S::outputMethod, &S::fold,
                                &S::authentication, &S::accountTrack, &S::copyProtect, &S::copySecurityMode})
            settings.*code = static_cast<std::int32_t>(random() % 10) - 1;
        // The orientation runs from 0 to 5 and the pages per sheet from 0 to 17, so zero and
        // counts without a layout are covered too.
        settings.orientation = static_cast<std::int32_t>(random() % 6);
        settings.pagesPerSheet = static_cast<std::int32_t>(random() % 18);
    }
    return all;
}

// Counts files at any depth and leaves out the folders themselves. A stray file in the sample is
// counted as well and makes the comparison fail.
std::size_t FilesBelow(const String& folder)
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(platform::realPath(folder)))
        count += entry.is_regular_file();
    return count;
}

TEST_F(PreviewNames, TheSampleHasExactlyTheFilesThatCanBeNamed)
{
    // Many settings lead to the same picture, so paths are gathered without duplicates before they
    // are counted.
    std::set<String> layers;
    std::map<String, FourCC> icons;
    for (const PreviewSettings& settings : ManySettings()) {
        for (const LayerDefEntry& layer : layerDef) {
            if (const auto path = LayerPath(layer, settings))
                layers.insert(*path);
        }
        for (const IconDefEntry& row : iconDef) {
            // An icon with type 0 is passed over: it is neither loaded nor counted.
            if (const IconName icon = row.namer(settings); icon && icon->type != 0)
                icons[IconPath(row, *icon)] = icon->type;
        }
    }

    // Every named picture must load, and the number of names must equal the number of files.
    // Together these show that no picture is missing and none is left over.
    for (const String& path : layers)
        EXPECT_TRUE(MyCreateImageFromURL(platform::Url::fromPath(path))) << platform::toUtf8(path);
    EXPECT_EQ(layers.size(), FilesBelow(PDECoreCopyPictDirectoryPathString() + u"/pv_tif"));

    // The set starts with the hint and warning icons, so a preview icon that reuses one of their
    // types is caught as well.
    std::set<FourCC> types{kHintIcon.type, kWarningIcon.type};
    for (const auto& [path, type] : icons) {
        EXPECT_TRUE(MyRegisterIconRefFromURL(0, type, platform::Url::fromPath(path)))
            << platform::toUtf8(path);
        // The entry is removed at once, so each registration starts without the one before it. The
        // check below then catches a type used by two paths, because inserting it a second time
        // fails.
        MyUnregisterIconRef(0, type);
        EXPECT_TRUE(types.insert(type).second) << platform::toUtf8(path) << " shares its type";
    }
    EXPECT_EQ(icons.size(), FilesBelow(PDECoreCopyIconDirectoryPathString() + u"/pv"));
}

} // namespace
} // namespace core
