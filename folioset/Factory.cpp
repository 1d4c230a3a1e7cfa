/*
 * Gives the shared core this bundle's signature and identifier, and passes the host's factory call
 * on with the plug-in's name and operations.
 */
#include "folioset/Factory.h"

#include "core/plugin/Module.h"
#include "folioset/Plugin.h"

const core::FourCC core::PlugInSignature = "VQFs"_cc;
const core::StringView core::PlugInIdentifier = u"trevalospren.print.pde.761.Folioset";

platform::IUnknown* FoliosetPluginFactory(const platform::Allocator* allocator, const platform::Uuid* typeID)
{
    return core::CorePluginFactory(allocator, typeID, folioset::kPluginName, core::PlugInIdentifier,
                                   folioset::kFoliosetPluginVTable);
}
