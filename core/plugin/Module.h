#pragma once

#include "core/plugin/PluginVTable.h"
#include "platform/foundation/Bundle.h"

// What every dialog of one bundle shares.

namespace core {

// The two things in which the bundles' copies of the core differ. Each bundle defines them.
extern const FourCC PlugInSignature;
extern const StringView PlugInIdentifier;

/// The signature of the controls in the core's own windows.
inline constexpr FourCC CoreSignature = "VQCo"_cc;

/// What a bundle's exported factory returns. The texts and the table must outlive the bundle's dialogs.
platform::IUnknown* CorePluginFactory(const platform::Allocator*, const platform::Uuid* typeID,
                                      StringView name, StringView bundleID, const PDEPluginVTable&) noexcept;

/// The plug-in's bundle; null when it cannot be found.
const platform::Bundle* PDECoreGetBundle();

enum class StringTable { Core, Localizable };

/// None when the table has no such entry.
std::optional<String> FindLocalized(StringView key, StringTable);
/// The key itself when the table has no such entry.
String Localized(StringView key, StringTable);

/// One of the plug-in's own controls.
inline Control FindPlugInControl(const Window& window, std::int32_t id)
{
    return window.findControl({PlugInSignature, id});
}

} // namespace core
