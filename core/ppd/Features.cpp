#include "core/ppd/Features.h"

#include "core/ppd/FeatureCodes.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/TicketChoices.h"

#include <algorithm>

namespace core {

namespace {

constexpr StringView kCombination = u"Combination";
constexpr StringView kFold = u"Fold";
constexpr StringView kFormEnable = u"FormEnable";
constexpr StringView kSelectColor = u"SelectColor";
constexpr StringView kWaterMarkEnable = u"WaterMarkEnable";

constexpr StringView kRightBinding = u"RightBinding";
constexpr StringView kTopBinding = u"TopBinding";

struct Code {
    StringView choice;
    std::int32_t number;
};
using Codes = std::initializer_list<Code>;

std::int32_t CodeOf(OptionalText choice, Codes codes, std::int32_t otherwise)
{
    const Code* found = std::ranges::find(codes, choice, &Code::choice);
    return found == codes.end() ? otherwise : found->number;
}

std::optional<String> DefaultAsWritten(PrintSession session, StringView keyword)
{
    const ppd_option_t* option = ppdFindOption(GetPPDReference(session), platform::toUtf8(keyword).c_str());
    return option ? platform::decode(option->defchoice, platform::Encoding::Ascii) : std::nullopt;
}

std::optional<String> CurrentChoice(PrintSession session, StringView keyword)
{
    const std::optional<String> chosen = PDECustomGetJobTicketPPDDict(session, keyword);
    return chosen ? chosen : DefaultAsWritten(session, keyword);
}

Reading ReadCode(PrintSession session, StringView keyword, Codes codes, std::int32_t otherwise = 0)
{
    const std::optional<String> choice = CurrentChoice(session, keyword);
    return {CodeOf(choice, codes, otherwise), choice ? kNoError : kFailed};
}

Reading ReadSwitch(PrintSession session, StringView keyword)
{
    const Reading reading = ReadCode(session, keyword, {{choice::kTrue, 1}});
    return reading.ok() ? reading : Reading{kNoFeature, reading.status};
}

Value RawValue(PrintSession session, StringView keyword)
{
    return PDECustomGetJobTicketPPDDictRoot(session, keyword).value_or(Value());
}

bool IsRawValueTrue(PrintSession session, StringView keyword)
{
    const Value value = RawValue(session, keyword);
    return (value ? value.string() : DefaultAsWritten(session, keyword)) == choice::kTrue;
}

/// Which side a long or short edge is on depends on how the sheet lies.
std::int32_t EdgePosition(PrintSession session, bool longEdge)
{
    const Result<std::int32_t> orientation = GetDocumentOrientation(session);
    if (!orientation)
        return kBindLeft;
    const Reading pages = GetNupFaces(session);
    const bool sheetIsTurned = pages.ok() && (pages.value == 2 || pages.value == 6);
    const bool sheetIsUpright = IsPortrait(*orientation) != sheetIsTurned;
    return sheetIsUpright == longEdge ? kBindLeft : kBindTop;
}

} // namespace

Reading GetJimonModeHideOption(PrintSession session)
{
    const Reading pattern =
        ReadCode(session, u"JimonModeHideOption",
                 {{choice::kOff, kPatternShown}, {choice::kOn, kPatternHidden}}, kNoFeature);
    if (pattern.value != kNoFeature)
        return pattern;
    return ReadCode(session, u"CopyProtectOption",
                    {{u"CopyGuard", kCopyGuard},
                     {u"PasswordCopy", kPasswordCopy},
                     {u"CopyProtect", kCopyProtect},
                     {u"StampRepeat", kStampRepeat}},
                    kNoFeature);
}

Reading GetCopyProtect(PrintSession session)
{
    return ReadSwitch(session, u"CopyProtectSet");
}

Reading GetAccountTrack(PrintSession session)
{
    return ReadSwitch(session, u"VQSection");
}

Reading GetAuthentication(PrintSession session)
{
    return ReadSwitch(session, u"VQAuthentication");
}

Reading GetOriginalImageType(PrintSession session)
{
    // libcups renames a PPD's choice "Custom" to "_Custom".
    const Codes types = {{u"Document", 0}, {u"CAD", 1},    {u"Custom", 2}, {u"_Custom", 2}, {u"DTP", 3},
                         {u"Photo", 4},    {u"Presen", 5}, {u"Text", 6},   {u"Web", 7}};
    return ReadCode(session, u"OriginalImageType", types, kNoFeature);
}

Reading GetFold(PrintSession session)
{
    const Reading stapled = ReadCode(session, keyword::kStapleOption, {{u"CenterStaple", kFoldCenterStaple}});
    if (stapled.value != 0)
        return stapled;
    return ReadCode(session, kFold,
                    {{u"ZFold1", kFoldZ1},
                     {u"ZFold2", kFoldZ2},
                     {u"Stitch", kFoldStitch},
                     {u"HalfFold", kFoldHalf},
                     {u"TriFold", kFoldLetter}});
}

Reading GetOutputMethod(PrintSession session)
{
    const Codes methods = {{u"Secure", 1}, {u"Store", 2},     {u"StorePrint", 3},
                           {u"Wait", 4},   {u"ProofMode", 5}, {u"AuthPrint", 6}};
    return ReadCode(session, u"OutputMethod", methods);
}

Reading GetSelectColor(PrintSession session)
{
    const std::optional<String> chosen = PDECustomGetJobTicketPPDDict(session, kSelectColor);
    const std::optional<String> choice =
        chosen ? chosen : PDECustomGetPPDDefaultItem(kSelectColor, GetPPDReference(session));
    return {CodeOf(choice, {{u"ColorFixed", kColorFixed}, {u"Color", kColor}}, kNoColor),
            chosen ? kNoError : kFailed};
}

std::int32_t GetStapleOption(PrintSession session)
{
    return ReadCode(session, keyword::kStapleOption,
                    {{u"1StapleLeft", kOneStapleLeft},
                     {u"1StapleRight", kOneStapleRight},
                     {u"2Staples", kTwoStaples}})
        .value;
}

std::int32_t GetPunchOption(PrintSession session)
{
    return ReadCode(session, keyword::kPunchOption,
                    {{u"2holes", kTwoHoles}, {u"3holes", kThreeHoles}, {u"4holes", kFourHoles}})
        .value;
}

std::int32_t Get2in1Type(PrintSession session)
{
    const Codes types = {{u"2in1", kCombine2in1},
                         {u"2repeat", kCombineRepeat},
                         {u"2repeatreL", kCombineReversedLeft},
                         {u"2repeatreR", kCombineReversedRight},
                         {u"2repeatreU", kCombineReversedUp},
                         {u"2repeatreD", kCombineReversedDown}};
    return ReadCode(session, kCombination, types).value;
}

std::int32_t GetPosterType(PrintSession session)
{
    return ReadCode(session, kCombination, {{u"2x2", 2}, {u"3x3", 3}, {u"4x4", 4}}).value;
}

std::int32_t GetBindPosition(PrintSession session)
{
    const std::optional<String> choice = CurrentChoice(session, keyword::kBinding);
    if (choice == u"Long" || choice == u"Short")
        return EdgePosition(session, choice == u"Long");
    return CodeOf(choice, {{kRightBinding, kBindRight}, {kTopBinding, kBindTop}}, kBindLeft);
}

std::int32_t GetDuplexType(PrintSession session)
{
    return ReadCode(session, keyword::kDuplex, {{choice::kDouble, 1}}).value;
}

std::int32_t GetBookletType(PrintSession session)
{
    const std::int32_t byBinding =
        CodeOf(PDECustomGetJobTicketPPDDict(session, keyword::kBinding),
               {{kTopBinding, kBookletTop}, {kRightBinding, kBookletRight}}, kBookletLeft);
    const Codes types = {{u"Booklet", byBinding},
                         {u"BookletU", kBookletTop},
                         {u"BookletD", kBookletBottom},
                         {u"BookletR", kBookletRight},
                         {u"BookletL", kBookletLeft}};
    return ReadCode(session, keyword::kDuplex, types).value;
}

bool bGetStaple(PrintSession session)
{
    return CurrentChoice(session, keyword::kStapleSet) == choice::kTrue;
}

bool bGetPunch(PrintSession session)
{
    return CurrentChoice(session, keyword::kPunchSet) == choice::kTrue;
}

bool bGetPosterBorder(PrintSession session)
{
    return CurrentChoice(session, u"VQBorderLine") == choice::kTrue;
}

bool bGetForm(PrintSession session)
{
    return IsRawValueTrue(session, kFormEnable);
}

bool bGetWMark(PrintSession session)
{
    return IsRawValueTrue(session, kWaterMarkEnable);
}

bool bIsProvided2in1Argument(PrintSession session)
{
    const std::unique_ptr<PPDUIOption> option =
        CreatePPDUIOptionWithCFKey(GetPPDReference(session), kCombination);
    return option && std::ranges::find(option->items, u"2in1", &PPDUIOptionItem::key) != option->items.end();
}

bool bIsProvidedFoldArgument(PrintSession session)
{
    return PDECustomGetJobTicketPPDDict(session, kFold).has_value();
}

bool bIsProvidedWMarkArgument(PrintSession session)
{
    return static_cast<bool>(RawValue(session, kWaterMarkEnable));
}

bool bIsProvidedFormArgument(PrintSession session)
{
    return static_cast<bool>(RawValue(session, kFormEnable));
}

} // namespace core
