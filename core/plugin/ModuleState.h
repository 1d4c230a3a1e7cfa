#pragma once

#include "core/plugin/Module.h"
#include "platform/printing/DialogExtension.h"

// What the factory leaves for the interface. Only core/plugin includes this.

namespace core {

inline StringView globalBundleName;
inline StringView globalBundleID;
inline const PDEPluginVTable* globalVTable = nullptr;

/// Holds on to the bundle, looking it up when it is not held. Null when it cannot be found.
const platform::Bundle* PDECoreRetainBundle();
/// Lets go of the bundle. A dialog that is still open takes it again with its next lookup.
void PDECoreReleaseBundle();

/// A new interface record, which its last Release frees.
platform::DialogExtension* CreatePDEPlugInInstance();

} // namespace core
