/*
 * Works out a preview's two paper names: the document's paper and the one it is printed on.
 * SupportedPaperName tries the PPD's page sizes first and the custom size range second;
 * ReadPaperNames falls back to the PPD's default size when neither fits.
 */
#include "core/preview/PaperNames.h"

#include "core/ppd/Paper.h"
#include "core/util/System.h"

namespace core {

namespace {

String OrUnknown(const std::optional<String>& name)
{
    return name.value_or(String(kUnknownPaper));
}

/// None for a size that the printer does not take.
std::optional<String> SupportedPaperName(const PaperViewData& view)
{
    const PaperRect rect = GetDocumentPaperRect(view.session).value_or(PaperRect{});
    const std::int32_t orientation = view.settings.orientation;
    // A matching size without an alias still counts as supported: it returns the unknown-paper
    // text, not none, so the default size is not used.
    if (const auto choice = PPDPaperSizeFindAdjustedPMRect(view.pageSizeOption, rect, orientation))
        return OrUnknown(PPDUIOptionKeyToAlias(&view.pageSizeOption, *choice));
    if (IsCustomPaperSizeWithinRange(view.session, rect, orientation))
        return OrUnknown(GetDocumentPaperName(view.session));
    return std::nullopt;
}

} // namespace

PaperNames ReadPaperNames(const PaperViewData& view)
{
    const std::optional<String> supported = SupportedPaperName(view);
    const String printedOn = supported.value_or(OrUnknown(PPDUIOptionGetDefaultAlias(&view.pageSizeOption)));
    if (GetSystemVersion() < kSystem10_4)
        return {.paperName = printedOn};

    // An unsupported size keeps its own name here, while the destination names the default size.
    return {
        .paperName = supported ? *supported : OrUnknown(GetDocumentPaperName(view.session)),
        .destinationPaperName = IsDocumentUseFitToPage(view.session)
                                    ? OrUnknown(GetDestinationPaperName(view.session))
                                    : printedOn,
    };
}

} // namespace core
