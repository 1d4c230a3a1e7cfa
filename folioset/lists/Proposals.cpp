/*
 * Turns the value-change rules recorded in a row into proposals, words them for display and
 * applies them. ProposalsFor reads the positions that the row check left in changeRules, so it
 * needs the rules of the same table in the same order. Applying sends each proposal either to a
 * setting of the row or to an option of the whole list.
 */
#include "folioset/lists/Proposals.h"

#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "folioset/lists/ListOptions.h"
#include "folioset/lists/RowEdits.h"

#include <algorithm>
#include <set>

namespace folioset {

namespace {

std::optional<String> CurrentValue(const FoliosetRow& row, StringView option)
{
    constexpr std::array kTold{key::kPrintType, key::kInputSlot, key::kPunchSet, key::kStapleSet};
    // The test comes first because the result of FindRowSetting is dereferenced unchecked; it is
    // asked only for these four keys.
    return std::ranges::count(kTold, option) > 0 ? row.*FindRowSetting(option)->value : std::nullopt;
}

String Describe(const Proposal& proposal, ppd_file_t* ppd)
{
    const auto choiceText = [&](OptionalText choice) {
        return PDECustomGetPPDAliasItem(proposal.key, choice, ppd).value_or(String());
    };
    return platform::format(u"[%@] %@ => %@", {PDECustomGetPPDAliasKey(proposal.key, ppd).value_or(String()),
                                               choiceText(proposal.current), choiceText(proposal.proposed)});
}

void Replace(std::optional<String>& held, const std::optional<String>& by)
{
    if (held && by)
        held = by;
}

} // namespace

Proposals ProposalsFor(const FoliosetRow& row, Rules rules)
{
    Proposals proposals;
    for (const std::size_t position : row.changeRules) {
        // A position past the end of the given rules is passed over, so there can be fewer
        // proposals than recorded rules.
        if (position >= rules.size())
            continue;
        const CSTConditionItem& change = rules[position].Change;
        proposals.push_back({change.FeatureName, change.FeatureItem, CurrentValue(row, change.FeatureName)});
    }
    return proposals;
}

String DescribeProposals(StringView heading, const Proposals& proposals, ppd_file_t* ppd)
{
    String text = String(heading) + u'\n';
    std::set<String> lines;
    for (const Proposal& proposal : proposals) {
        // Lines are compared as finished text, so proposals that read the same appear once, at the
        // place of the first.
        if (const String line = Describe(proposal, ppd); lines.insert(line).second)
            text += u'\n' + line;
    }
    return text;
}

void ApplyProposals(const Proposals& proposals, FoliosetRow& row, FoliosetPluginContext& context)
{
    const PPDReference ppd = GetPPDReference(context.printSession);
    // The mark is cleared without checking the rules again, and the list's own mark is not
    // touched.
    row.conflict = false;
    for (const Proposal& proposal : proposals) {
        const auto* listOption = std::ranges::find(kListOptions, proposal.key, &ListOptionField::key);
        // Row settings take precedence over list options, and a key that is neither is ignored.
        // Proposals apply in order, so the last one for a key prevails.
        if (const RowSetting* setting = FindRowSetting(proposal.key)) {
            Replace(row.*setting->value, proposal.proposed);
            Replace(row.*setting->text, PDECustomGetPPDAliasItem(proposal.key, proposal.proposed, ppd));
        } else if (listOption != kListOptions.end()) {
            Replace(context.currentEntry().*listOption->inEntry, proposal.proposed);
            PDECustomSetJobTicketPPDDict(context.printSession, proposal.key, proposal.proposed);
        }
    }
}

} // namespace folioset
