#include "core/ui/Windows.h"

#include "core/plugin/Module.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Nib.h"

namespace core {

namespace {

constexpr StringView kWaitWindow = u"Wait";
constexpr ControlID kWaitText{CoreSignature, 5300};

} // namespace

Result<Window> MyCreateWindowFromNib(StringView nibName, StringView windowName)
{
    const platform::Bundle* bundle = PDECoreGetBundle();
    if (!bundle)
        return Failure{platform::kNibNotFound};
    return platform::createWindowFromNib(*bundle, nibName, windowName);
}

Status EmbedControlsFromNib(StringView nibName, StringView windowName, const Control& userPane)
{
    const Result<Window> source = MyCreateWindowFromNib(nibName, windowName);
    if (!source)
        return source.status();

    const platform::Rect pane = userPane.bounds();
    for (const Control& control : source->root().children()) {
        control.setBounds(control.bounds().offsetBy(pane.left, pane.top));
        userPane.embed(control);
    }
    source->dispose();
    return kNoError;
}

void DisposeWindow(Window& window)
{
    window.setReferenceConstant(kDisposingWindow);
    std::exchange(window, {}).dispose();
}

void AutoAdjustWindowBounds(const Window& window, const Window& parent)
{
    window.centerOnScreenOf(parent);
    const platform::Rect bounds = window.structureBounds();
    window.setStructureBounds(bounds.offsetBy(0, -(bounds.top / 3)));
}

Window WaitMessageStart(const Window& parent)
{
    Window window = MyCreateWindowFromNib(kCoreNib, kWaitWindow).value_or(Window());
    if (const std::optional<String> message = FindLocalized(u"WaitMessage", StringTable::Core))
        window.findControl(kWaitText).setData(platform::tag::kText, *message);
    AutoAdjustWindowBounds(window, parent);
    window.show();
    window.select();
    platform::setThemeCursor(platform::Cursor::Watch);
    window.flush();
    return window;
}

void WaitMessageEnd(const Window& window)
{
    window.dispose();
    platform::setThemeCursor(platform::Cursor::Arrow);
}

} // namespace core
