#pragma once

#include "core/ui/ControlRecord.h"
#include "core/ui/ControlTable.h"
#include "platform/toolbox/Graphics.h"

// What the device information window and the version window have in common.

namespace core {

/// A window of the core's nib with its controls and handlers; all empty while it is closed.
struct DeviceWindow {
    Window window;
    std::vector<PDEControlData> controls; ///< one for each row of its table
    InstalledHandler commandHandler;
    InstalledHandler drawHandler;

    /// Inert when the window has no such control.
    Control control(std::int32_t id) const;
    /// Without a text, the control keeps its own.
    void setText(std::int32_t id, OptionalText) const;
};

/// Creates the window, hidden, and binds its controls.
Status CreateDeviceWindow(DeviceWindow&, StringView nibWindow, ControlTable);

using DeviceEventHandler = std::function<Status(const Event&)>;
void InstallDeviceHandlers(DeviceWindow&, DeviceEventHandler onCommand, std::int32_t pictureID,
                           DeviceEventHandler onDraw);

/// Shows the window in front of the session's Print dialog.
void PresentDeviceWindow(const DeviceWindow&, PrintSession);
/// Ends the window's modal loop, disposes it and runs the session's update step. Nothing for a closed one.
void CloseDeviceWindow(DeviceWindow&, PrintSession);

bool IsCloseCommand(FourCC);

/// Answers a draw event of the picture with that id: the files, in order, on grey. The event goes on.
Status DrawDevicePicture(const Event&, std::int32_t pictureID, std::span<const platform::Url> layers);

} // namespace core
