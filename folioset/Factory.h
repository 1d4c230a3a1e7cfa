#pragma once

#include "platform/foundation/PlugIn.h"

/// The one symbol that the bundle exports.
extern "C" [[gnu::visibility("default")]] platform::IUnknown*
FoliosetPluginFactory(const platform::Allocator*, const platform::Uuid* typeID);
