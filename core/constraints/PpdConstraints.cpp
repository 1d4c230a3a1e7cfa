/*
 * Copies the PPD's constraints into records and deals a context's records out to its panes. The
 * records must be filled before a pane asks for its share, since a share is picked once, by key,
 * and does not follow later changes. The pane owns its array; the context keeps a weak reference,
 * through which a sub-dialog can reach it.
 */
#include "core/constraints/PpdConstraints.h"

#include "core/plugin/Context.h"
#include "core/ppd/Session.h"

#include <algorithm>
#include <unordered_set>

namespace core {

namespace {

constexpr std::size_t kMaxConstraints = 4096;

} // namespace

void UIConstraintsPPDInitializeArgument(UIConstraintsPPD& copy, PrintSession session)
{
    using platform::fromUtf8;
    // Cleared first, so a second call replaces the records rather than doubling them, and a
    // session without a PPD ends up with none.
    UIConstraintsPPDFinalize(copy);
    const PPDReference ppd = GetPPDReference(session);
    if (!ppd)
        return;
    for (const ppd_const_t& constraint : platform::constraintsOf(*ppd)) {
        copy.records.push_back({fromUtf8(constraint.option1), fromUtf8(constraint.choice1),
                                fromUtf8(constraint.option2), fromUtf8(constraint.choice2)});
    }
}

void UIConstraintsPPDFinalize(UIConstraintsPPD& copy)
{
    copy.records.clear();
}

PaneConstraints CreateUIConstrainstPPDListForEveryUserPaneArgument(KeyTable keyTable, PrintSession session)
{
    auto array = std::make_shared<std::vector<UIConstraint>>();
    PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context)
        return array;

    // Holds views, not copies; the key table outlives this local set.
    std::unordered_set<StringView> keys;
    for (const SetupPPDKeyTableEntry& row : keyTable)
        keys.insert(row.key);
    const std::span all(context->uiConstraints.records);
    for (const UIConstraint& constraint : all.first(std::min(all.size(), kMaxConstraints))) {
        if (keys.contains(constraint.option1) || keys.contains(constraint.option2))
            array->push_back(constraint);
    }
    context->paneConstraintLists.emplace_back(array);
    return array;
}

void ReleaseUIConstrainstPPDListForEveryUserPaneArgument(PrintSession session)
{
    if (PDECoreContext* context = PDECoreGetContextArgument(session))
        context->paneConstraintLists.clear();
}

} // namespace core
