/*
 * Builds a window from the text of an interface definition, read from a bundle's file or handed
 * over directly. Both ways end in one helper, which makes the window on the desktop, lets
 * readDefinition fill it and returns a reference. The toolbox has to be started first, or the
 * answer is kFailed.
 */
#include "platform/toolbox/Nib.h"

#include "platform/foundation/Files.h"
#include "platform/toolbox/controls/ControlFactory.h"
#include "platform/toolbox/qt/DefinitionReader.h"
#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Startup.h"

namespace platform {
namespace {

Result<Window> createWindow(std::string_view xml, StringView windowName, StringView bundleIdentifier)
{
    if (!isToolboxStarted())
        return Failure{kFailed};
    const std::shared_ptr<WindowNode> window = Desktop::instance().createWindow();
    // addControl copies the parent's identifier into a new control, so the root needs it before
    // there are any.
    window->root().bundleIdentifier = bundleIdentifier;
    if (const Status status = readDefinition(xml, windowName, *window); status != kNoError) {
        window->dispose();
        return Failure{status};
    }
    return window->reference();
}

} // namespace

Result<Window> createWindowFromNib(const Bundle& bundle, StringView nibName, StringView windowName)
{
    const std::optional<std::string> xml = readRealFile(bundle.resourcePath(String(nibName) + u".nib"));
    if (!xml)
        return Failure{kNibNotFound};
    return createWindow(*xml, windowName, bundle.identifier());
}

Result<Window> createWindowFromDefinition(std::string_view xml, StringView windowName)
{
    return createWindow(xml, windowName, {});
}

Control createUserPane(const Control& parent, const Rect& bounds)
{
    const auto node = parent.node();
    return node ? addControl(*node, ControlKind::UserPane, bounds).control() : Control();
}

} // namespace platform
