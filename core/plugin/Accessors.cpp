#include "core/plugin/Accessors.h"

#include "core/plugin/Context.h"

#include <algorithm>

namespace core {

namespace {

template <typename T>
T Field(PrintSession session, T PDECoreContext::*field)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    return context ? context->*field : T{};
}

} // namespace

Window PDECoreGetRootWindowArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::window);
}

Control PDECoreGetUserPaneArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::pane);
}

std::int32_t PDECoreGetViewStateArgument(PrintSession session)
{
    const Control viewSwitch = Field(session, &PDECoreContext::viewSwitch);
    return viewSwitch ? viewSwitch.value() : Field(session, &PDECoreContext::viewState);
}

OptionalText PDECoreGetPPDProductNameArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::modelKey);
}

OptionalText PDECoreGetPrintQueueNameArgument(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    return context ? OptionalText(context->queueID) : std::nullopt;
}

bool PDECoreIsInitializedArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::initialized);
}

bool PDECoreIsEmbededArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::embedded);
}

bool PDECoreIsOpenPDEArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::open);
}

bool PDECoreIsPrintedArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::printed);
}

bool PDECoreIsPresetCustomArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::presetCustom);
}

std::int32_t PDECoreGetEncryptionTypeArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::encryptionType);
}

std::int32_t PDECoreGetEncryptionKeyIDArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::encryptionKeyID);
}

std::int32_t PDECoreGetEncryptionModelIDArgument(PrintSession session)
{
    return Field(session, &PDECoreContext::encryptionModelID);
}

bool PDECoreIsEncryptionTargetArgument(StringView key, PrintSession session)
{
    const std::optional<Array> keys = Field(session, &PDECoreContext::encryptTargetKeys);
    return keys && std::find(keys->begin(), keys->end(), Value(key)) != keys->end();
}

} // namespace core
