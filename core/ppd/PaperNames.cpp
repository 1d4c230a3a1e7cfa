/*
 * Finds the name under which to show the document's paper. CopyDocumentPaperNameArgument tries the
 * sources in turn: the destination paper of a fitted job, a listed PPD size, a custom size, and
 * last the PPD's default. For a custom size it goes through GetDocumentPaperName, which on older
 * systems may look the name up in the user's custom paper list.
 */
#include "core/ppd/Paper.h"
#include "core/settings/PropertyListFiles.h"
#include "core/util/Lookups.h"
#include "core/util/System.h"
#include "platform/foundation/Files.h"

namespace core {

namespace {

using namespace platform::ticket_key;

constexpr StringView kCustomPaperListFile = u"/com.apple.print.custompapers.plist";
constexpr StringView kCustomPaperNameKey = u"name";
constexpr StringView kUnreadableName = u"(null)";

} // namespace

Result<String> GetDocumentPaperName(PrintSession session)
{
    const Result<platform::Ticket> paperInfo = GetDocumentPaperInfo(session);
    if (!paperInfo)
        return paperInfo.failure();
    // Before 10.4 a PPD paper name in the ticket is taken as an id to look up in the list.
    // Otherwise the ticket's own paper name is the answer.
    if (GetSystemVersion() >= kSystem10_4 || !paperInfo->contains(kPpdPaperName))
        return paperInfo->string(kPaperName);

    const Result<String> paperID = paperInfo->string(kPpdPaperName);
    return paperID ? GetCustomPaperNameFromPlist(*paperID) : paperID;
}

Result<String> GetCustomPaperNameFromPlist(StringView paperID)
{
    const Result<String> folder = platform::findPreferencesFolder();
    if (!folder) {
        // The failure is built first and the id put in afterwards, so the caller gets both the
        // status and a usable name.
        Result<String> name = folder.failure();
        name.emplace(paperID);
        return name;
    }
    const Value papers = MyPListCreateFromPathString(*folder + String(kCustomPaperListFile));
    return StringAt(DictionaryAt(papers, paperID), kCustomPaperNameKey).value_or(String(paperID));
}

std::optional<String> CopyDocumentPaperNameArgument(PrintSession session)
{
    const std::unique_ptr<PPDUIOption> pageSize = CreatePageSizeOption(session);
    if (!pageSize)
        return std::nullopt;
    if (const Result<String> destination = GetDestinationPaperName(session);
        destination && IsDocumentUseFitToPage(session))
        return *destination;

    const std::int32_t orientation = GetDocumentOrientation(session).value_or(kPortrait);
    const PaperRect rect = GetDocumentPaperRect(session).value_or(PaperRect());
    // Listed sizes go before the custom range, since a size can satisfy both.
    if (const std::optional<String> listed = PPDPaperSizeFindAdjustedPMRect(*pageSize, rect, orientation))
        return PPDUIOptionKeyToAlias(pageSize.get(), listed);
    if (IsCustomPaperSizeWithinRange(session, rect, orientation))
        return GetDocumentPaperName(session).value_or(String(kUnreadableName));
    return PPDUIOptionGetDefaultAlias(pageSize.get());
}

} // namespace core
