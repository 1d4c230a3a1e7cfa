#pragma once

#include "core/util/Types.h"

// A dialog's context, reached by its print session. A session without one gives empty values.

namespace core {

struct PDECoreContext;

/// How many Print dialogs can be open at once.
inline constexpr int kMaxContexts = 10;

PDECoreContext* PDECoreGetContextArgument(PrintSession);
PDECoreContext* PDECoreGetContextByIndex(int index);
/// The context's slot, or -1.
int PDECoreGetContextIndexArgument(PrintSession);

Window PDECoreGetRootWindowArgument(PrintSession);
Control PDECoreGetUserPaneArgument(PrintSession);
std::int32_t PDECoreGetViewStateArgument(PrintSession);
/// The model key.
OptionalText PDECoreGetPPDProductNameArgument(PrintSession);
OptionalText PDECoreGetPrintQueueNameArgument(PrintSession);

bool PDECoreIsInitializedArgument(PrintSession);
bool PDECoreIsEmbededArgument(PrintSession);
bool PDECoreIsOpenPDEArgument(PrintSession);
bool PDECoreIsPrintedArgument(PrintSession);
bool PDECoreIsPresetCustomArgument(PrintSession);

std::int32_t PDECoreGetEncryptionTypeArgument(PrintSession);
std::int32_t PDECoreGetEncryptionKeyIDArgument(PrintSession);
std::int32_t PDECoreGetEncryptionModelIDArgument(PrintSession);
bool PDECoreIsEncryptionTargetArgument(StringView key, PrintSession);

/// This model's and queue's dictionary in the maker's private ticket item, made where it is missing.
std::optional<Dictionary> PDECoreGetModelDictionary(PrintSession);

/// The update step: the plug-in's update, then the frame's. Plug-ins call it after every change they make.
Status PDECoreUpdateArgument(bool byUser, PrintSession);

} // namespace core
