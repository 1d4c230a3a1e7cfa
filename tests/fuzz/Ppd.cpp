// A PPD as the printer's queue would hold it: opened as the host opens it, then read for the controls, the
// constraints, the papers and the installable options.

#include "core/constraints/PpdConstraints.h"
#include "core/device/InstallableOptions.h"
#include "core/plugin/Context.h"
#include "core/ppd/Features.h"
#include "core/ppd/Paper.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/TicketChoices.h"
#include "platform/foundation/Files.h"
#include "tests/support/ScratchPrinter.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace {

using namespace core;

constexpr StringView kQueuePpd = u"/etc/cups/ppd/Sample.ppd";
const PDEPluginVTable kNoOperations{};

const test::ScratchPrinter& Scratch()
{
    static const test::ScratchPrinter scratch;
    return scratch;
}

std::unique_ptr<platform::PrintJob> OpenJob(std::string_view ppd)
{
    const test::ScratchPrinter& scratch = Scratch();
    // Written in place: a safe save waits for the disk, which the run has no need of.
    std::ofstream(platform::realPath(kQueuePpd), std::ios::binary | std::ios::trunc)
        .write(ppd.data(), static_cast<std::streamsize>(ppd.size()));
    try {
        return scratch.createJob();
    } catch (const std::runtime_error&) {
        return nullptr; // a PPD that libcups refuses
    }
}

/// Whether the lookups that go through the whole option, or build it again, are run for the choice at that
/// index: for every choice of a short option, but of a long one only for the first ones, the last one and
/// those past either end, so that a PPD of thousands of choices takes time in proportion to its size.
bool IsLookedUp(int index, int count)
{
    constexpr int kFirstChoices = 32;
    return index < kFirstChoices || index >= count - 1;
}

void ReadOption(ppd_file_t* ppd, const ppd_option_t& source)
{
    const String keyword = platform::fromUtf8(source.keyword);
    PPDUIOptionTiny tiny;
    SetupPPDUIOptionTiny(tiny, ppd, source.keyword);
    const std::unique_ptr<PPDUIOption> option = CreatePPDUIOptionWithCFKey(ppd, keyword);
    if (!option)
        return;
    const int count = PPDUIOptionGetItemCount(option.get());
    for (int index = -1; index <= count; ++index) {
        const std::optional<String> key = PPDUIOptionIndexToKey(option.get(), index);
        const std::optional<String> alias = PPDUIOptionIndexToAlias(option.get(), index);
        if (IsLookedUp(index, count)) {
            PPDUIOptionKeyToAlias(option.get(), key);
            PPDUIOptionAliasToKey(option.get(), alias);
            PDECustomGetPPDAliasItem(keyword, key, ppd);
            PDECustomGetJobTicketPPDDictByValue(keyword, ppd, index);
        }
    }
    PDECustomGetPPDDefaultItem(keyword, ppd);
    PDECustomGetPPDAliasKey(keyword, ppd);
    PPDUIOptionGetDefaultAlias(option.get());
    PPDUIOptionAppendItems(*option, option->items);
}

void ReadGroup(ppd_file_t* ppd, const ppd_group_t& group)
{
    for (const ppd_option_t& option : platform::optionsOf(group))
        ReadOption(ppd, option);
    for (const ppd_group_t& subgroup : platform::subgroupsOf(group))
        ReadGroup(ppd, subgroup);
}

/// Chooses the last choice of each option, as a control would, which marks it in the PPD.
void ChooseLastChoices(PrintSession session, ppd_file_t* ppd, const ppd_group_t& group)
{
    for (const ppd_option_t& option : platform::optionsOf(group)) {
        const std::span<const ppd_choice_t> choices = platform::choicesOf(option);
        if (!choices.empty())
            PDECustomSetJobTicketPPDDict(session, platform::fromUtf8(option.keyword),
                                         platform::fromUtf8(choices.back().choice));
    }
    for (const ppd_group_t& subgroup : platform::subgroupsOf(group))
        ChooseLastChoices(session, ppd, subgroup);
}

void ReadConstraints(PDECoreContext& context, ppd_file_t* ppd)
{
    CreatePPDConstraintsArray(ppd);
    UIConstraintsPPDInitializeArgument(context.uiConstraints, context.session);
    // A pane that has a control for each option that a constraint forbids.
    std::vector<SetupPPDKeyTableEntry> keyTable;
    for (const UIConstraint& constraint : context.uiConstraints.records)
        keyTable.push_back({.key = constraint.option2});
    CreateUIConstrainstPPDListForEveryUserPaneArgument(keyTable, context.session);
    ReleaseUIConstrainstPPDListForEveryUserPaneArgument(context.session);
}

std::array<double, 6> FieldsOf(const PPDPaperSize& paper)
{
    return {paper.width, paper.length, paper.top, paper.left, paper.bottom, paper.right};
}

/// Each choice that has a paper has the size that libcups keeps under the choice's own keyword.
void CheckPapers(ppd_file_t* ppd, const PPDUIOption& pageSize)
{
    const std::span<const ppd_choice_t> choices = platform::choicesOf(*ppdFindOption(ppd, "PageSize"));
    if (choices.size() != pageSize.items.size())
        std::abort();
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const std::optional<PPDPaperSize>& paper = pageSize.items[index].paper;
        if (!paper)
            continue;
        const ppd_size_t* size = ppdPageSize(ppd, choices[index].choice);
        if (!size
            || FieldsOf({size->width, size->length, size->top, size->left, size->bottom, size->right})
                   != FieldsOf(*paper))
            std::abort();
    }
}

void ReadPapers(PrintSession session, ppd_file_t* ppd)
{
    const std::unique_ptr<PPDUIOption> pageSize = CreatePageSizeOption(session);
    if (!pageSize)
        return;
    CheckPapers(ppd, *pageSize);
    const int count = PPDUIOptionGetItemCount(pageSize.get());
    for (int index = 0; index < count; ++index) {
        if (!IsLookedUp(index, count))
            continue;
        const PPDUIOptionItem& item = pageSize->items[index];
        const PaperRect rect{0, 0, item.paper ? item.paper->length : 0, item.paper ? item.paper->width : 0};
        for (const std::int32_t orientation : {kPortrait, kLandscape}) {
            PPDPaperSizeFindAdjustedPMRect(*pageSize, rect, orientation);
            IsCustomPaperSizeWithinRange(session, rect, orientation);
            IsCustomPaper(session, item.key, rect, orientation, true);
        }
        IsWidePaper(session, item.key);
    }
    UpdateSupportPageSizeArgument(session);
    CopyDocumentPaperNameArgument(session);
}

void ReadInstallableOptions(PDECoreContext& context, ppd_file_t* ppd)
{
    CreatePPDInstallableOptionDict(ppd);
    context.deviceView.session = context.session;
    DeviceViewCreateInstallableOptionGroup(context.deviceView);
    for (const String& keyword : context.deviceView.optionKeys) {
        // What the list of installable options shows in a row.
        if (const ppd_option_t* option = FindInstallableOption(ppd, keyword))
            platform::decode(option->text, GetCFStringEncodingFromPPD(ppd));
        const std::optional<String> choice = DeviceViewGetValueArgument(keyword, context.session);
        PDECustomGetPPDAliasItem(keyword, choice, ppd);
    }
    PDECustomSetJobTicketPPDDictInstallOption(context.session);
}

/// The features that the job keys and the previews are made of, each read from the ticket or the PPD.
void ReadFeatures(PrintSession session)
{
    for (Reading (*read)(PrintSession) :
         {GetJimonModeHideOption, GetCopyProtect, GetAccountTrack, GetAuthentication, GetOriginalImageType,
          GetFold, GetOutputMethod, GetSelectColor})
        read(session);
    for (std::int32_t (*read)(PrintSession) : {GetStapleOption, GetPunchOption, Get2in1Type, GetPosterType,
                                               GetBindPosition, GetDuplexType, GetBookletType})
        read(session);
    for (bool (*read)(PrintSession) :
         {bGetStaple, bGetPunch, bGetPosterBorder, bGetForm, bGetWMark, bIsProvided2in1Argument,
          bIsProvidedFoldArgument, bIsProvidedWMarkArgument, bIsProvidedFormArgument})
        read(session);
}

/// A size that the user types, which libcups checks against the PPD's custom ranges, and which then stands
/// in the custom entry of the size list.
void ChooseCustomSize(PrintSession session)
{
    PDECustomSetJobTicketPPDDict(session, u"PageSize", u"Custom.300x400");
    if (const std::unique_ptr<PPDUIOption> pageSize = CreatePageSizeOption(session)) {
        const PaperRect typed{0, 0, 400, 300};
        IsCustomPaper(session, platform::fromUtf8(platform::kCustomChoice), typed, kPortrait, true);
        PPDPaperSizeFindAdjustedPMRect(*pageSize, typed, kPortrait);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::unique_ptr<platform::PrintJob> job = OpenJob({reinterpret_cast<const char*>(data), size});
    if (!job)
        return 0;
    PDECoreContext* context = PDECoreCreateContext(u"Fuzz", kNoOperations);
    context->session = job->session();
    ppd_file_t* ppd = &job->ppd();

    for (const ppd_group_t& group : platform::groupsOf(*ppd))
        ReadGroup(ppd, group);
    ReadConstraints(*context, ppd);
    ReadPapers(job->session(), ppd);
    ReadInstallableOptions(*context, ppd);
    ReadFeatures(job->session());
    ChooseCustomSize(job->session());
    for (const ppd_group_t& group : platform::groupsOf(*ppd))
        ChooseLastChoices(job->session(), ppd, group);
    PPDUIOptionDefaultCheckDictionary(job->ppdDictionary(), ppd);
    PPDUIOptionDefaultCheckDictionary(Dictionary(), ppd);
    job->jobOptions();

    PDECoreReleaseContext(*context);
    return 0;
}
