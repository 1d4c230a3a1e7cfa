/*
 * Finds the plug-in's record through the core's context of the session; the downcast relies on
 * FoliosetPluginCreateContext having made it.
 */
#include "folioset/PluginContext.h"

#include "core/plugin/Context.h"

namespace folioset {

FoliosetPluginContext* FoliosetPluginGetContextArgument(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    return context ? static_cast<FoliosetPluginContext*>(context->pluginContext.get()) : nullptr;
}

} // namespace folioset
