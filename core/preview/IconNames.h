#pragma once

#include "core/preview/PreviewSettings.h"

#include <array>

// Which icons stand under the job preview.

namespace core {

struct SettingIcon {
    /// Below the row's folder, without the extension. Settings that have no artwork give only the start of
    /// a name, and no type: the slot is shown as it was.
    String name;
    FourCC type = 0; ///< what the file is registered as
};

/// None when the slot shows nothing.
using IconName = std::optional<SettingIcon>;
using IconNamer = IconName (*)(const PreviewSettings&);

IconName GetIconName2in1(const PreviewSettings&);
IconName GetIconNameFold(const PreviewSettings&);
IconName GetIconNameWMark(const PreviewSettings&);
IconName GetIconNameForm(const PreviewSettings&);
IconName GetIconNameWMarkForm(const PreviewSettings&);

// Four features share two slots, by which of them are offered. Null for a slot that stays empty.
IconNamer GetSettingProc1(const PreviewSettings&);
IconNamer GetSettingProc2(const PreviewSettings&);

struct IconDefEntry {
    IconNamer namer;
    StringView folder;
    FourCC code;
};

inline constexpr std::size_t kIconCount = 8;
/// One row a slot.
extern const std::array<IconDefEntry, kIconCount> iconDef;

/// The icon's file in the driver's icon folder.
String IconPath(const IconDefEntry&, const SettingIcon&);

} // namespace core
