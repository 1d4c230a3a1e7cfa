/*
 * Decides from the customization which sub-dialogs a Print dialog gets, and makes, lists and
 * deletes them. One constant table ties each group's name to its possible dialogs and to the two
 * context members that hold the chosen type and the dialog itself. CreateDialogs fills those
 * members, and the other functions walk the same table, so its order is also the order in which
 * dialogs are listed and deleted.
 */
#include "folioset/DialogGroups.h"

#include "folioset/dialogs/OptionDialogs.h"
#include "folioset/editor/ListEditor.h"
#include "folioset/pane/MainPane.h"

namespace folioset {

namespace {

using Context = FoliosetPluginContext;
using shared::DialogKeyEntry;

constexpr StringView k1M = u"1M";
constexpr DialogKeyEntry kNoDialog{shared::kNoDialogType, shared::kNoDialogKey};

constexpr shared::PaneKeyEntry kPanes[] = {{1, k1M, FoliosetMain1MQueryInterface}};

// The key tables close with kNoDialog, whose type says that the group has no dialog.
constexpr DialogKeyEntry kListEditKeyTable[] = {{2, k1M, kNibName, u"ListEdit", ListEdit1MDlgQueryInterface},
                                                kNoDialog};
constexpr DialogKeyEntry kPunchKeyTable[] = {{3, k1M, kNibName, u"Punch", Punch1MDlgQueryInterface},
                                             kNoDialog};
constexpr DialogKeyEntry kStapleKeyTable[] = {{4, k1M, kNibName, u"Staple", Staple1MDlgQueryInterface},
                                              kNoDialog};
constexpr DialogKeyEntry kIndexKeyTable[] = {{5, k1M, kNibName, u"Index", Index1MDlgQueryInterface},
                                             kNoDialog};

// A further dialog needs a row here and its own pair of members in FoliosetPluginContext, reached
// through these member pointers.
constexpr auto kFoliosetUIGroups = std::to_array<shared::UIGroupEntry<Context>>({
    {1, kListEditGroup, &Context::listEditType, &Context::listEditDlg, kListEditKeyTable},
    {2, u"Punch", &Context::punchType, &Context::punchDlg, kPunchKeyTable},
    {3, u"Staple", &Context::stapleType, &Context::stapleDlg, kStapleKeyTable},
    {4, u"Index", &Context::indexType, &Context::indexDlg, kIndexKeyTable},
});

/// The operations of a dialog that has a window and nothing else.
constexpr CoreDialogVTable vtableTmp;

} // namespace

// The header's extern declaration gives this constant external linkage; constexpr alone would keep
// it local to this file.
constexpr std::span<const shared::PaneKeyEntry> kFoliosetMainKeyTable = kPanes;

void CreateDialogs(FoliosetPluginContext& context, const Value& entry)
{
    const PrintSession session = context.printSession;
    for (const auto& group : kFoliosetUIGroups) {
        const auto typeKey = shared::CustomDictGetDialogTypeKey(entry, group.name, session);
        const int found = shared::DialogItemTableFindKey(group.keys, typeKey);
        // A type key that matches no row gives a negative index, which is turned into kNoDialog
        // before it can be used on the table.
        const DialogKeyEntry& chosen = found >= 0 ? group.keys[found] : kNoDialog;

        // The type is stored even when no dialog follows, so the context then holds kNoDialogType
        // and the dialog pointer stays as it was.
        context.*group.type = chosen.type;
        if (chosen.type != shared::kNoDialogType) {
            // A row without a query function gets the empty operations of vtableTmp.
            CoreDialogCreateDataArgument(context.*group.dialog, chosen.nibName, chosen.windowName,
                                         chosen.query ? chosen.query() : vtableTmp, session);
        }
    }
}

void DeleteDialogs(FoliosetPluginContext& context)
{
    for (const auto& group : kFoliosetUIGroups) {
        // Groups without a dialog have a null pointer here and are passed over.
        if (context.*group.dialog)
            CoreDialogDeleteData(context.*group.dialog);
    }
}

std::vector<CoreDialogData*> Dialogs(const FoliosetPluginContext& context)
{
    // The pointers are borrowed: the context keeps ownership, so they must not be used after
    // DeleteDialogs.
    std::vector<CoreDialogData*> dialogs;
    for (const auto& group : kFoliosetUIGroups) {
        if (const auto& dialog = context.*group.dialog)
            dialogs.push_back(dialog.get());
    }
    return dialogs;
}

int PluginItemTableFindKey(OptionalText key)
{
    return shared::PaneItemTableFindKey(kFoliosetMainKeyTable, key);
}

int FoliosetPluginGetDialogGroupCount()
{
    return kFoliosetUIGroups.size();
}

std::int32_t FoliosetPluginGetUIGroupID(int index)
{
    return shared::UIGroupID(kFoliosetUIGroups, index);
}

CoreDialogData* FoliosetPluginGetDialogData(const FoliosetPluginContext& context, std::int32_t groupID)
{
    return shared::UIGroupDialog(kFoliosetUIGroups, context, groupID);
}

} // namespace folioset
