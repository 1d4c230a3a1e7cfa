#pragma once

#include "core/ui/CoreDialog.h"

// The customization picks a plug-in's pane and each of its sub-dialogs by a type key such as "1M".

namespace folioset::shared {

using namespace core;

/// The type key, and the type, of a group that is to have no dialog.
inline constexpr StringView kNoDialogKey = u"None";
inline constexpr std::int32_t kNoDialogType = 0;

struct PaneKeyEntry {
    std::int32_t type = 0;
    StringView key;
    const PDEPluginVTable& (*query)() = nullptr;
};

struct DialogKeyEntry {
    std::int32_t type = kNoDialogType;
    StringView key;
    StringView nibName;
    StringView windowName;
    const CoreDialogVTable& (*query)() = nullptr;
};

/// A sub-dialog's group in the customization, and the members of the plug-in's context that keep it.
template <typename Context>
struct UIGroupEntry {
    std::int32_t id = 0;
    StringView name;
    std::int32_t Context::*type = nullptr;
    std::unique_ptr<CoreDialogData> Context::*dialog = nullptr;
    std::span<const DialogKeyEntry> keys;
};

/// The "DialogType" of a group of the plug-in's entry. A conditional array gives its choice, or kNoDialogKey.
std::optional<String> CustomDictGetDialogTypeKey(const Value& entry, StringView group, PrintSession);
/// The same for the pane.
std::optional<String> CustomDictGetPluginTypeKey(const Value& entry, PrintSession);

// Each gives the index of the last row that matches, or -1. Keys match in any case.
int PaneItemTableFindKey(std::span<const PaneKeyEntry>, OptionalText key);
int DialogItemTableFindKey(std::span<const DialogKeyEntry>, OptionalText key);
int DialogItemTableFindType(std::span<const DialogKeyEntry>, std::int32_t type);

/// 0 for an index outside the table.
template <typename Groups>
std::int32_t UIGroupID(const Groups& groups, int index)
{
    return index >= 0 && index < std::ssize(groups) ? groups[index].id : 0;
}

/// Null when there is no such group, or it has no dialog.
template <typename Groups, typename Context>
CoreDialogData* UIGroupDialog(const Groups& groups, const Context& context, std::int32_t groupID)
{
    for (const UIGroupEntry<Context>& group : groups) {
        if (group.id == groupID && group.dialog)
            return (context.*group.dialog).get();
    }
    return nullptr;
}

} // namespace folioset::shared
