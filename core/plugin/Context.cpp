#include "core/plugin/Context.h"

#include "core/device/DeviceView.h"
#include "core/plugin/Boundary.h"

#include <algorithm>
#include <array>

namespace core {

namespace {

std::array<std::unique_ptr<PDECoreContext>, kMaxContexts> globalContext;

} // namespace

PDECoreContext* PDECoreCreateContext(StringView pluginName, const PDEPluginVTable& operations)
{
    const auto slot = std::find(globalContext.begin(), globalContext.end(), nullptr);
    if (slot == globalContext.end())
        return nullptr;

    auto context = std::make_unique<PDECoreContext>();
    context->ops = &operations;
    context->pluginName = pluginName;
    context->title = std::make_shared<String>(pluginName);
    *slot = std::move(context);
    return slot->get();
}

void PDECoreReleaseContext(PDECoreContext& context)
{
    DeviceViewFinalize(context.deviceView);
    // The plug-in goes next, while it can still find the context by its session.
    if (context.pluginContext) {
        OrWithoutMemory(kOutOfMemory,
                        [&] { return CallSlot(context.ops->ReleaseContext, *context.pluginContext); });
        context.initialized = false;
        context.pluginContext.reset();
    }
    PaperViewFinalize(context.paperView);
    UIConstraintsPPDFinalize(context.uiConstraints);

    for (std::unique_ptr<PDECoreContext>& slot : globalContext) {
        if (slot.get() == &context)
            return slot.reset();
    }
}

void PDECoreReleaseContextArgument(PrintSession session)
{
    if (PDECoreContext* context = PDECoreGetContextArgument(session))
        PDECoreReleaseContext(*context);
}

int PDECoreGetContextIndexArgument(PrintSession session)
{
    for (int index = 0; session && index < kMaxContexts; ++index) {
        if (globalContext[index] && globalContext[index]->session == session)
            return index;
    }
    return -1;
}

PDECoreContext* PDECoreGetContextByIndex(int index)
{
    return index >= 0 && index < kMaxContexts ? globalContext[index].get() : nullptr;
}

PDECoreContext* PDECoreGetContextArgument(PrintSession session)
{
    return PDECoreGetContextByIndex(PDECoreGetContextIndexArgument(session));
}

} // namespace core
