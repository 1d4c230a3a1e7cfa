/*
 * Copies a session's print choices into one PreviewSettings value, from which layers can be chosen
 * without asking the session again. ReadSheetSettings gathers page arrangement, finishing, colour,
 * copies and which features are offered; ReadIconSettings adds what only the icons need. The two
 * fill separate fields, so neither relies on the other having run.
 */
#include "core/preview/PreviewSettings.h"

#include "core/ppd/Features.h"
#include "platform/printing/TicketKeys.h"

namespace core {

namespace {

// Recorded when the border type cannot be read; it lies below the accepted range, so borderOK
// becomes false.
constexpr std::int32_t kNoBorder = -1;

void ReadPageArrangement(PreviewSettings& settings, PrintSession session)
{
    settings.orientation = GetDocumentOrientation(session).value_or(settings.orientation);

    const Reading faces = GetNupFaces(session);
    settings.pagesPerSheet = faces.value;
    // A reading carries a value even when it is not ok. A value of 1 is accepted regardless, but 4
    // from a failed reading leaves nupOK false, and CombinationDirection then reckons with one
    // page.
    settings.nupOK = faces.ok() || faces.value == 1;
    const Reading layout = GetNupLayout(session);
    settings.layoutDirection = layout.value;
    settings.layoutOK = layout.ok();
    settings.borderType = GetBorderType(session).value_or(kNoBorder);
    settings.borderOK =
        settings.borderType >= platform::kSingleHairline && settings.borderType <= platform::kDoubleThickLine;

    settings.bookletType = GetBookletType(session);
    // Type 0 means off here, and any other code sets the flag; poster, combination and duplex
    // follow the same rule.
    settings.booklet = settings.bookletType != 0;
    settings.posterType = GetPosterType(session);
    settings.poster = settings.posterType != 0;
    settings.posterBorder = bGetPosterBorder(session);
    settings.combinationType = Get2in1Type(session);
    settings.combination = settings.combinationType != 0;
    settings.duplexType = GetDuplexType(session);
    settings.duplex = settings.duplexType != 0;
}

void ReadFinishing(PreviewSettings& settings, PrintSession session)
{
    settings.bindPosition = GetBindPosition(session);
    settings.punch = bGetPunch(session);
    settings.punchOption = GetPunchOption(session);
    settings.staple = bGetStaple(session);
    settings.stapleOption = GetStapleOption(session);
    settings.fold = GetFold(session).value;
}

} // namespace

// Leaves blankPage untouched, so it keeps whatever the caller has put there.
void ReadSheetSettings(PreviewSettings& settings, PrintSession session)
{
    ReadPageArrangement(settings, session);
    ReadFinishing(settings, session);

    settings.selectColor = GetSelectColor(session).value;
    settings.outputMethod = GetOutputMethod(session).value;
    settings.watermark = bGetWMark(session);
    settings.form = bGetForm(session);
    settings.combinationOffered = bIsProvided2in1Argument(session);
    settings.foldOffered = bIsProvidedFoldArgument(session);
    settings.watermarkOffered = bIsProvidedWMarkArgument(session);
    settings.formOffered = bIsProvidedFormArgument(session);

    const Result<std::int32_t> copies = GetNumberOfCopies(session);
    settings.copies = copies.value_or(settings.copies);
    // Tells a fresh count from a kept one: after a failed reading the old number stays but this is
    // false. A count of 0 is stored, yet not OK either.
    settings.copiesOK = copies && *copies > 0;
}

void ReadIconSettings(PreviewSettings& settings, PrintSession session)
{
    // Just the values are kept here; whether a reading was ok is not recorded.
    settings.originalImageType = GetOriginalImageType(session).value;
    settings.authentication = GetAuthentication(session).value;
    settings.accountTrack = GetAccountTrack(session).value;
    settings.copyProtect = GetCopyProtect(session).value;
    settings.copySecurityMode = GetJimonModeHideOption(session).value;
}

} // namespace core
