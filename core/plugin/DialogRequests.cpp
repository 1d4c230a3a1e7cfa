#include "core/plugin/DialogRequests.h"

#include "core/plugin/Accessors.h"
#include "platform/toolbox/Events.h"

namespace core {

Status PDECoreSendCancelEventToWindow(PrintSession session)
{
    Event command = platform::commandEvent(kPrintRefusedCommand);
    return PDECoreGetRootWindowArgument(session).send(command);
}

Status PDECoreResizePDEArgument(std::uint32_t height, PrintSession session)
{
    Event request(kResizeRequestEvent);
    request.set(platform::parameter::kControl, PDECoreGetUserPaneArgument(session));
    request.set(kPaneHeightParameter, height);
    PDECoreGetRootWindowArgument(session).send(request);
    return kNoError;
}

} // namespace core
