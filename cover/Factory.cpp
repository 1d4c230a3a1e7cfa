/*
 * Exports the factory under an unmangled C name and forwards to CreatePlugIn.
 */
#include "cover/Plugin.h"

extern "C" [[gnu::visibility("default")]] platform::IUnknown*
CoverPluginFactory(const platform::Allocator* allocator, const platform::Uuid* typeID)
{
    return cover::CreatePlugIn(allocator, typeID);
}
