/*
 * Creates, shows, draws and closes a nib window whose controls are listed in a table.
 * CreateDeviceWindow has to come first, as it fills the records that control() searches; then the
 * handlers can be installed and the window presented. CloseDeviceWindow empties the structure
 * before it ends the modal loop, so that later calls find it closed.
 */
#include "core/device/DeviceWindow.h"

#include "core/plugin/Accessors.h"
#include "core/plugin/Module.h"
#include "core/preview/ImageFiles.h"
#include "core/ui/ControlText.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace {

constexpr platform::Color kPictureGround{.red = 0.8, .green = 0.8, .blue = 0.8};

platform::EventHandler WithoutCall(DeviceEventHandler handler)
{
    // The closure owns the handler, so whatever is bound into it is kept as long as the closure
    // is.
    return [handler = std::move(handler)](platform::HandlerCall&, Event& event) { return handler(event); };
}

} // namespace

Control DeviceWindow::control(std::int32_t id) const
{
    // The first record with the id wins. An id that was not bound yields an empty control, which
    // callers get instead of an error.
    for (const PDEControlData& record : controls) {
        if (record.control.id().id == id)
            return record.control;
    }
    return {};
}

void DeviceWindow::setText(std::int32_t id, OptionalText text) const
{
    SetStaticTextCFString(control(id), text, Redraw::Yes);
}

Status CreateDeviceWindow(DeviceWindow& created, StringView nibWindow, ControlTable table)
{
    const Result<Window> window = MyCreateWindowFromNib(kCoreNib, nibWindow);
    if (!window)
        return window.status();
    window->setClass(platform::WindowClass::MovableModal);

    created.window = *window;
    // There is a record for each row even when the nib lacks the control, so a record's index
    // equals its row's. Such a record keeps its default values, and creation still succeeds.
    created.controls = std::vector<PDEControlData>(table.size());
    for (std::size_t row = 0; row < table.size(); ++row) {
        if (const Control control = window->findControl({CoreSignature, table[row].controlID})) {
            created.controls[row].kind = table[row].kind;
            created.controls[row].control = control;
        }
    }
    return kNoError;
}

void InstallDeviceHandlers(DeviceWindow& target, DeviceEventHandler onCommand, std::int32_t pictureID,
                           DeviceEventHandler onDraw)
{
    target.commandHandler =
        target.window.installHandler({platform::event::kCommand}, WithoutCall(std::move(onCommand)));
    // Goes on the picture's control rather than on the window, so the controls must have been
    // bound by now.
    target.drawHandler = target.control(pictureID).installHandler({platform::event::kControlDraw},
                                                                  WithoutCall(std::move(onDraw)));
}

void PresentDeviceWindow(const DeviceWindow& shown, PrintSession session)
{
    AutoAdjustWindowBounds(shown.window, PDECoreGetRootWindowArgument(session));
    shown.window.show();
    shown.window.select();
}

void CloseDeviceWindow(DeviceWindow& closing, PrintSession session)
{
    // Taken out first, so that the structure already counts as closed when the update step runs. A
    // second call, even one made from that step, finds no window and returns.
    Window window = std::exchange(closing, {}).window;
    if (!window)
        return;
    window.quitModal();
    DisposeWindow(window);
    PDECoreUpdateArgument(true, session);
}

bool IsCloseCommand(FourCC command)
{
    using namespace platform::command;
    return command == kClose || command == kCancel || command == kOK || command == kQuit;
}

Status DrawDevicePicture(const Event& event, std::int32_t pictureID, std::span<const platform::Url> layers)
{
    const Control control = event.get(platform::parameter::kControl).value_or(Control());
    platform::Canvas* canvas = event.get(platform::parameter::kCanvas).value_or(nullptr);
    if (!canvas || control.id().id != pictureID)
        return kEventNotHandled;

    const platform::DrawRect rect = MyGetControlCGRect(control.window(), control);
    // The order matters: the ground would cover the layers if it came later, and the dimming has
    // to lie over the finished picture.
    canvas->fill(rect, kPictureGround);
    for (const platform::Url& layer : layers)
        MyDrawImageFileToContext(*canvas, rect, layer);
    DimUnlessUsable(*canvas, rect, control);
    return kEventNotHandled;
}

} // namespace core
