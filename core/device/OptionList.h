#pragma once

#include "core/device/DeviceViewData.h"
#include "platform/toolbox/DataBrowser.h"

// The list of installable options. Item 1 is the first option, and the list's reference is its print session.

namespace core {

inline constexpr FourCC kOptionNameColumn = "cate"_cc;
inline constexpr FourCC kOptionChoiceColumn = "opva"_cc;

/// Fills the list anew.
void DeviceViewBrowserAddItem(const platform::DataBrowser&);

/// Fills in a cell, and notes in the option's state what it showed: only such options are refreshed.
Status DeviceViewBrowserSetGetItemData(const platform::DataBrowser&, platform::ItemID, FourCC property,
                                       platform::ItemData&, bool setValue);

} // namespace core
