/*
 * Answers what a key is set to at present, from the job ticket, the PPD and the document's own
 * paper. Where there are several sources, they are asked in a fixed order and the first hit is
 * returned; an empty optional means that none of them knew. A page size missing from the ticket's
 * PPD dictionary is worked out from the document's paper name, rectangle and orientation.
 */
#include "core/constraints/Selections.h"

#include "core/plugin/Context.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/Paper.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Lookups.h"

#include <algorithm>

namespace core {

namespace {

/// The preview's, or `spare` made from the PPD: a "DialogType" is asked for before there is a preview.
const PPDUIOption& PageSizeOption(PrintSession session, PPDUIOption& spare)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    // The reference returned points into the context or into the caller's spare, so spare must
    // live as long as the result is used.
    if (context && !context->paperView.pageSizeOption.items.empty())
        return context->paperView.pageSizeOption;
    SetupPPDUIOptionWithCFKey(spare, GetPPDReference(session), keyword::kPageSize);
    return spare;
}

} // namespace

std::optional<std::int32_t> GetTicketNumber(PrintSession session, StringView key)
{
    // Tests for presence, not for truth: a stored 0 is an answer and keeps the page format from
    // being asked.
    if (const auto number = PDECustomGetJobTicketSInt32DictPMPrintSettingsRef(session, key))
        return *number;
    return PDECustomGetJobTicketSInt32DictPMPageFormatRef(session, key);
}

std::optional<String> cfGetPpdSelection(PrintSession session, StringView keyword)
{
    const auto name = platform::encode(keyword, platform::Encoding::Utf8, kMaxKeywordBytes);
    PPDUIOptionTiny option;
    if (!name || name->empty() || !SetupPPDUIOptionTiny(option, GetPPDReference(session), *name))
        return std::nullopt;
    const std::string& choice = option.items.at(option.currentIndex).key;
    return choice.empty() ? std::nullopt : platform::decode(choice, platform::Encoding::Utf8);
}

std::optional<String> GetPaperNameByStandardTicketArgument(PrintSession session)
{
    const auto name = GetDocumentPaperName(session);
    const auto paper = GetDocumentPaperRect(session);
    const auto orientation = GetDocumentOrientation(session);
    if (!name || !paper || !orientation)
        return std::nullopt;

    PPDUIOption spare;
    const PPDUIOption& pageSize = PageSizeOption(session, spare);
    // Fitted pages come out on the destination paper, so its name goes before the document's. If
    // no choice has that name as an alias, the name itself is returned; if there is no
    // destination, the document's paper decides.
    if (IsDocumentUseFitToPage(session)) {
        if (const auto destination = GetDestinationPaperName(session))
            return PPDUIOptionAliasToKey(&pageSize, *destination).value_or(*destination);
    }
    if (auto choice = PPDPaperSizeFindAdjustedPMRect(pageSize, *paper, *orientation))
        return choice;
    // Reached only when no choice of the PPD matches the rectangle; the document's own paper name
    // then stands for the custom size. Out of range, the option's current choice is the last
    // resort.
    if (IsCustomPaperSizeWithinRange(session, *paper, *orientation))
        return *name;
    return PPDUIOptionIndexToKey(&pageSize, pageSize.currentIndex);
}

std::optional<String> GetMediaTypeFromTrayListArgument(PrintSession session, StringView tray)
{
    return StringAt(GetTrayListEntry(session, tray), keyword::kMediaType);
}

std::optional<String> GetTicketChoice(PrintSession session, StringView key)
{
    auto choice = PDECustomGetJobTicketPPDDict(session, key);
    if (!choice && key == keyword::kPageSize)
        return GetPaperNameByStandardTicketArgument(session);
    return choice;
}

std::optional<String> GetTicketOrTrayChoice(PrintSession session, StringView key)
{
    if (key == keyword::kMediaType) {
        if (auto mediaType = GetMediaTypeFromTrayListArgument(session, key))
            return mediaType;
    }
    return GetTicketChoice(session, key);
}

std::optional<int> FindChoice(const PPDUIOption* option, StringView keyword)
{
    if (!option)
        return std::nullopt;
    const auto found = std::ranges::find(option->items, keyword, &PPDUIOptionItem::key);
    if (found == option->items.end())
        return std::nullopt;
    // Counts from 0, whereas a pop-up control counts from 1, so a caller that sets such a control
    // adds 1.
    return static_cast<int>(found - option->items.begin());
}

} // namespace core
