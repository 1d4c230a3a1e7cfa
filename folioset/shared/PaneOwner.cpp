/*
 * Creates, embeds, updates and deletes the pane behind a plug-in, passing each step on through the
 * pane's table of operations. CreatePane has to come first: until it has made the pane's data,
 * CallPane does nothing and reports success.
 */
#include "folioset/shared/PaneOwner.h"

#include "core/plugin/Accessors.h"
#include "core/ui/Windows.h"

namespace folioset::shared {

namespace {

constexpr StringView kDetailWindow = u"DetailInfo";

} // namespace

Status CreatePane(PaneOwner& owner, std::span<const PaneKeyEntry> panes, const Value& entry)
{
    const int row = PaneItemTableFindKey(panes, CustomDictGetPluginTypeKey(entry, owner.printSession));
    // An unknown key leaves the owner as it was, with no pane made.
    if (row < 0)
        return kFailed;
    owner.paneType = panes[row].type;
    // Only the address of the table is kept, so what query returns must outlive the owner.
    owner.paneOps = &panes[row].query();
    return CallSlot(owner.paneOps->CreateContext, owner.paneData, owner.printSession);
}

void DeletePane(PaneOwner& owner)
{
    // The pane releases its context while its data still exists. After the reset, a second call
    // finds no data and does nothing.
    CallPane(owner, &PDEPluginVTable::ReleaseContext);
    owner.paneData.reset();
}

Status EmbedPane(PaneOwner& owner, const Control& pluginPane, const Control& detailGroup, StringView nibName)
{
    const Status status = CallPane(owner, &PDEPluginVTable::OnEmbed, pluginPane, detailGroup);
    if (status == kNoError)
        EmbedControlsFromNib(nibName, kDetailWindow, detailGroup);
    return status;
}

Status UpdatePane(PaneOwner& owner, bool byUser)
{
    if (!PDECoreIsEmbededArgument(owner.printSession))
        return kNoError;
    return CallPane(owner, &PDEPluginVTable::OnUpdate, byUser);
}

void UpdateIfOpen(const PaneOwner& owner)
{
    if (PDECoreIsOpenPDEArgument(owner.printSession))
        PDECoreUpdateArgument(false, owner.printSession);
}

} // namespace folioset::shared
