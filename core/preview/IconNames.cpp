/*
 * Turns the preview settings into the name, type and path of the icon for each slot under the job
 * preview. The table iconDef gives a slot its namer; the namer picks a Variant by code or by
 * position, and Named joins it with a prefix. Two slots choose their namer at call time through
 * GetSettingProc1 and GetSettingProc2, as four features share them. A namer has three outcomes: a
 * full icon, a bare prefix without a type, which keeps the slot, or nothing, which empties it.
 * IconPath then puts the folders in front.
 */
#include "core/preview/IconNames.h"

#include "core/ppd/FeatureCodes.h"
#include "core/preview/ByCode.h"
#include "core/preview/SheetDirection.h"
#include "core/settings/DriverFolder.h"
#include "platform/printing/TicketKeys.h"

namespace core {

namespace {

/// The end of an icon's name, and the byte after 'ICN' in its type.
struct Variant {
    StringView name;
    std::uint8_t number = 0;
};

IconName Named(StringView prefix, std::optional<Variant> variant)
{
    if (!variant)
        return std::nullopt;
    // The last byte of the literal is 0, so the OR simply fills it in: 0x47 gives the type 'ICNG'.
    return SettingIcon{String(prefix) + String(variant->name), "ICN\0"_cc | variant->number};
}

/// For slots that are shown even when there is no such variant.
IconName NamedOrUnfinished(StringView prefix, std::optional<Variant> variant)
{
    // The result has the prefix as its name and 0 as its type. It still counts as an icon, so a
    // caller that hides slots without one leaves this slot visible.
    return Named(prefix, variant).value_or(SettingIcon{String(prefix)});
}

std::optional<Variant> OrderOfTwoPages(const PreviewSettings& settings)
{
    constexpr Variant rightwards{u"LtoR", 0x47};
    constexpr Variant leftwards{u"RtoL", 0x48};
    // With two pages side by side only left or right matters, so directions that differ in going
    // across or down first share a variant.
    const auto across =
        ByCode<Variant>(settings.layoutDirection, {{platform::kLeftRightTopBottom, rightwards},
                                                   {platform::kTopBottomLeftRight, rightwards},
                                                   {platform::kRightLeftTopBottom, leftwards},
                                                   {platform::kTopBottomRightLeft, leftwards}});
    // On a landscape sheet each known direction becomes top to bottom: kRightLeftTopBottom gives
    // RtoL in portrait and TtoB in landscape. An unknown direction stays empty in both.
    return across && IsLandscape(settings.orientation) ? Variant{u"TtoB", 0x46} : across;
}

std::optional<Variant> OrderOfGrid(const PreviewSettings& settings)
{
    // The rotated grid has pictures of its own for the same four directions. Their numbers lie 4
    // above the plain ones, such as 0x4D against 0x49.
    if (IsRotateForDirNup(settings.orientation, settings.pagesPerSheet)) {
        return ByCode<Variant>(settings.layoutDirection,
                               {{platform::kLeftRightTopBottom, {u"H_SidewaysfromUpperLeft", 0x4D}},
                                {platform::kRightLeftTopBottom, {u"H_SidewaysfromUpperRight", 0x4E}},
                                {platform::kTopBottomLeftRight, {u"H_DownwardfromUpperLeft", 0x4F}},
                                {platform::kTopBottomRightLeft, {u"H_DownwardfromUpperRight", 0x50}}});
    }
    return ByCode<Variant>(settings.layoutDirection,
                           {{platform::kLeftRightTopBottom, {u"SidewaysfromUpperLeft", 0x49}},
                            {platform::kRightLeftTopBottom, {u"SidewaysfromUpperRight", 0x4A}},
                            {platform::kTopBottomLeftRight, {u"DownwardfromUpperLeft", 0x4B}},
                            {platform::kTopBottomRightLeft, {u"DownwardfromUpperRight", 0x4C}}});
}

IconName DrawLayoutIcon(const PreviewSettings& settings)
{
    // A result of none empties the slot, whereas an order that cannot be told further down still
    // leaves the bare prefix.
    if (!settings.nupOK || !settings.layoutOK || settings.pagesPerSheet == 1)
        return std::nullopt;
    std::optional<Variant> order;
    // The order stays empty when the sheet direction is unknown. Two pages are treated apart from
    // the larger grids because their variants name only a single direction.
    if (PlainDirection(settings.orientation, settings.pagesPerSheet) != SheetDirection::Unknown)
        order = settings.pagesPerSheet == 2 ? OrderOfTwoPages(settings) : OrderOfGrid(settings);
    return NamedOrUnfinished(u"PageLayout_", order);
}

IconName DrawJobManageIcon(const PreviewSettings& settings)
{
    // The position in the table is the output method, so new rows belong at the end. The type
    // numbers do not follow that order: method 0 has 0x55 and method 2 has 0x53. A method outside
    // the table gives the bare prefix.
    constexpr Variant methods[] = {{u"print", 0x55},    {u"Secure", 0x57},    {u"HDD", 0x53},
                                   {u"p_HDD", 0x54},    {u"Temporary", 0x58}, {u"Proof", 0x56},
                                   {u"AuthPrint", 0x59}};
    return NamedOrUnfinished(u"Jobmanagement_", ByPosition(settings.outputMethod, methods));
}

IconName DrawSetting1Icon(const PreviewSettings& settings)
{
    const IconNamer setting1Namer = GetSettingProc1(settings);
    // A null namer means that no feature claims the slot, and it must not be called.
    return setting1Namer ? setting1Namer(settings) : std::nullopt;
}

IconName DrawSetting2Icon(const PreviewSettings& settings)
{
    const IconNamer setting2Namer = GetSettingProc2(settings);
    return setting2Namer ? setting2Namer(settings) : std::nullopt;
}

IconName DrawImageQualityIcon(const PreviewSettings& settings)
{
    constexpr Variant originals[] = {{u"Auto", 0x71},  {u"CAD", 0x72},    {u"Custom", 0x73}, {u"DTP", 0x74},
                                     {u"Photo", 0x75}, {u"Presen", 0x76}, {u"Text", 0x77},   {u"Web", 0x78}};
    auto original = ByPosition(settings.originalImageType, originals);
    // The monochrome types follow the colour types directly, so the table's size is the distance:
    // Auto goes from 0x71 to 0x79 and Web from 0x78 to 0x80. Another row in the table would move
    // all monochrome numbers.
    if (original && settings.monochrome())
        original->number += std::size(originals);
    return Named(settings.monochrome() ? u"Mono_" : u"Color_", original);
}

IconName DrawAuthenticIcon(const PreviewSettings& settings)
{
    constexpr Variant states[] = {{u"off", 0x83}, {u"on", 0x84}};
    // A state other than 0 or 1 has no variant, and the slot then shows nothing.
    return Named(u"Authentication_", ByPosition(settings.authentication, states));
}

IconName DrawAccountTrackIcon(const PreviewSettings& settings)
{
    constexpr Variant states[] = {{u"off", 0x87}, {u"on", 0x88}};
    return Named(u"Account_", ByPosition(settings.accountTrack, states));
}

IconName DrawCopyProtectIcon(const PreviewSettings& settings)
{
    if (settings.copyProtect == 0) {
        // This comparison relies on the numeric order of the mode codes: a mode above
        // kPatternHidden selects the CP2 picture for the switched-off state.
        const bool hasModes = settings.copySecurityMode > kPatternHidden;
        return Named({}, hasModes ? Variant{u"CP2_Off", 0x8E} : Variant{u"CP_off", 0x8B});
    }
    if (settings.copyProtect != 1)
        return std::nullopt;
    // Protection is on here, so a mode without a row still keeps the slot, unlike a copyProtect
    // value other than 0 or 1 above.
    return NamedOrUnfinished(
        {}, ByCode<Variant>(settings.copySecurityMode, {{kPatternShown, {u"CP_on_HIDE_off", 0x8D}},
                                                        {kPatternHidden, {u"CP_on_HIDE_on", 0x8C}},
                                                        {kCopyGuard, {u"CP2_Guard", 0x8F}},
                                                        {kPasswordCopy, {u"CP2_Password", 0x90}},
                                                        {kCopyProtect, {u"CP2_Protect", 0x91}},
                                                        {kStampRepeat, {u"CP2_Stamp", 0x92}}}));
}

/// The overlay icon for a slot that the two overlays have to themselves.
IconNamer OverlayNamer(const PreviewSettings& settings)
{
    // The result is null when neither overlay is offered, and the calling slot then stays empty.
    if (settings.watermarkOffered)
        return settings.formOffered ? GetIconNameWMarkForm : GetIconNameWMark;
    return settings.formOffered ? GetIconNameForm : nullptr;
}

} // namespace

IconName GetIconName2in1(const PreviewSettings& settings)
{
    // The direction decides which reversals exist: left and right for horizontal, up and down for
    // vertical. A reversal of the other direction finds no row and empties the slot, while an
    // unknown direction leaves the loop-free path to the bare folder name below.
    switch (CombinationDirection(settings)) {
    case SheetDirection::Horizontal:
        // Names for the shared slots carry their own folder, since features with different folders
        // take turns in one slot.
        return Named(u"Combination/Combination_H_",
                     ByCode<Variant>(settings.combinationType,
                                     {{kCombine2in1, {u"2in1", 0x67}},
                                      {kCombineRepeat, {u"2Repeat", 0x68}},
                                      {kCombineReversedLeft, {u"2RepeatReversalL", 0x69}},
                                      {kCombineReversedRight, {u"2RepeatReversalR", 0x6A}}}));
    case SheetDirection::Vertical:
        return Named(
            u"Combination/Combination_",
            ByCode<Variant>(settings.combinationType, {{kCombine2in1, {u"2in1", 0x63}},
                                                       {kCombineRepeat, {u"2Repeat", 0x64}},
                                                       {kCombineReversedUp, {u"2RepeatReversalU", 0x66}},
                                                       {kCombineReversedDown, {u"2RepeatReversalD", 0x65}}}));
    case SheetDirection::Unknown: break;
    }
    return SettingIcon{u"Combination/"};
}

IconName GetIconNameFold(const PreviewSettings& settings)
{
    // Both Z folds share one icon. A fold code without a row gives nothing.
    return Named(u"Fold/", ByCode<Variant>(settings.fold, {{kFoldCenterStaple, {u"CenterStaple", 0x5C}},
                                                           {kFoldZ1, {u"Z_Fold", 0x60}},
                                                           {kFoldZ2, {u"Z_Fold", 0x60}},
                                                           {kFoldStitch, {u"CenterStapleandFold", 0x5D}},
                                                           {kFoldHalf, {u"Half_Fold", 0x5E}},
                                                           {kFoldLetter, {u"LetterFoldIn", 0x5F}}}));
}

IconName GetIconNameWMark(const PreviewSettings& settings)
{
    return settings.watermark ? Named(u"Overlay/", Variant{u"Watermark_transparent_on", 0x6E}) : std::nullopt;
}

IconName GetIconNameForm(const PreviewSettings& settings)
{
    return settings.form ? Named(u"Overlay/", Variant{u"Overlay_on", 0x6D}) : std::nullopt;
}

IconName GetIconNameWMarkForm(const PreviewSettings& settings)
{
    // The watermark wins when both overlays are on. When it is off, the form decides, and with
    // both off the result is none.
    return settings.watermark ? GetIconNameWMark(settings) : GetIconNameForm(settings);
}

IconNamer GetSettingProc1(const PreviewSettings& settings)
{
    // The order of these tests has to match GetSettingProc2, or a feature could appear twice or
    // not at all. Combination takes the first slot and fold the second; the overlays get whichever
    // slot is left, and none when both are offered.
    if (settings.combinationOffered)
        return GetIconName2in1;
    // Without fold the two overlays need not share: the watermark stands here and the form goes to
    // the second slot. With fold offered, OverlayNamer lets them share this one.
    return settings.watermarkOffered && !settings.foldOffered ? GetIconNameWMark : OverlayNamer(settings);
}

IconNamer GetSettingProc2(const PreviewSettings& settings)
{
    if (settings.foldOffered)
        return GetIconNameFold;
    // Combination holds the first slot, so both overlays have to share this one.
    if (settings.combinationOffered)
        return OverlayNamer(settings);
    // The form moves here only when the watermark occupies the first slot. A form offered alone is
    // already shown there.
    return settings.watermarkOffered && settings.formOffered ? GetIconNameForm : nullptr;
}

// The row number is the slot number by which the view's icons and remembered paths are indexed, so
// the order of rows must agree with the order of those controls.
const std::array<IconDefEntry, kIconCount> iconDef{{
    {DrawLayoutIcon, u"Layout/", "IcLy"_cc},
    {DrawJobManageIcon, u"JobManage/", "IcJm"_cc},
    {DrawSetting1Icon, u"", "IcCb"_cc},
    {DrawSetting2Icon, u"", "IcFd"_cc},
    {DrawImageQualityIcon, u"ImageQuality/", "IcIq"_cc},
    {DrawAuthenticIcon, u"Authentication/", "IcAu"_cc},
    {DrawAccountTrackIcon, u"AccountTrack/", "IcAc"_cc},
    {DrawCopyProtectIcon, u"CopyProtect/", "IcCp"_cc},
}};

String IconPath(const IconDefEntry& row, const SettingIcon& icon)
{
    // With authentication at 1 the path ends in /pv/Authentication/Authentication_on.icns.
    return PDECoreCopyIconDirectoryPathString() + u"/pv/" + String(row.folder) + icon.name + u".icns";
}

} // namespace core
