#pragma once

#include "platform/toolbox/qt/WindowNode.h"

namespace platform {

/// Fills an empty window from the window of that name in an interface definition. After a failure the
/// window is only fit to be disposed.
Status readDefinition(std::string_view xml, StringView windowName, WindowNode&);

} // namespace platform
