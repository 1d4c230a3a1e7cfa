#pragma once

#include "core/plugin/Module.h"
#include "folioset/shared/PaneOwner.h"

// The Cover plug-in as the core sees it. It picks one of two panes and passes every operation on to that.

namespace cover {

using namespace core;
namespace shared = folioset::shared;

/// The plug-in's record of one Print dialog.
struct CoverPluginContext : shared::PaneOwner {};

/// What the bundle's exported factory does.
platform::IUnknown* CreatePlugIn(const platform::Allocator*, const platform::Uuid* typeID) noexcept;

/// Null for a session without one.
CoverPluginContext* CoverPluginGetContextArgument(PrintSession);

/// The row of the pane that has this type key, or -1.
int PluginItemTableFindKey(OptionalText key);

// The plug-in has no sub-dialogs, so these find none.
int CoverPluginGetDialogGroupCount();
std::int32_t CoverPluginGetUIGroupID(int index);
CoreDialogData* CoverPluginGetDialogData(const CoverPluginContext&, std::int32_t groupID);

} // namespace cover
