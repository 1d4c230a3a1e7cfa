/*
 * Loads the driver's pictures and icons and puts them on canvases and controls. Pictures are read
 * and drawn directly. Icon files take a detour: they are registered under the plug-in's signature,
 * handed to the control and unregistered again, all within ShowIconFile.
 */
#include "core/preview/ImageFiles.h"

#include "core/plugin/Module.h"
#include "core/settings/DriverFolder.h"
#include "platform/foundation/Files.h"
#include "platform/toolbox/ControlData.h"

namespace core {

using platform::Canvas;
using platform::DrawRect;
using platform::Icon;
using platform::Image;
using platform::Url;

String IconFile::path() const
{
    return platform::format(u"%@/%@", {PDECoreCopyIconDirectoryPathString(), name});
}

std::optional<Image> MyCreateImageFromURL(const Url& file)
{
    return Image::read(file);
}

DrawRect MyGetControlCGRect(const Window& window, const Control& control)
{
    const platform::Rect bounds = control.bounds();
    // Window coordinates run downwards and drawing coordinates upwards, so the vertical origin is
    // measured from the bottom edge: a control ending at 380 in a port ending at 400 gets 20.
    return {static_cast<double>(bounds.left), static_cast<double>(window.portBounds().bottom - bounds.bottom),
            static_cast<double>(bounds.width()), static_cast<double>(bounds.height())};
}

void MyDrawImageFileToContext(Canvas& canvas, const DrawRect& rect, const Url& file)
{
    if (const auto image = MyCreateImageFromURL(file))
        canvas.draw(rect, *image);
}

void DimUnlessUsable(Canvas& canvas, const DrawRect& rect, const Control& control)
{
    constexpr platform::Color veil{.red = 1, .green = 1, .blue = 1, .alpha = 0.3};
    // The veil is translucent white over what is already there, so this has to be called after the
    // control is drawn.
    if (!control.isUsable())
        canvas.fill(rect, veil);
}

std::optional<Image> MyCreateCustomImage(int width, int height,
                                         const std::function<Status(Canvas&, const DrawRect&)>& draw)
{
    const DrawRect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    return Image::render(width, height, [&](Canvas& canvas) { return draw(canvas, whole); });
}

Result<Icon> MyRegisterIconRefFromURL(FourCC creator, FourCC type, const Url& file)
{
    const auto path = file.filePath();
    // A URL that yields no path fails in the same way as a file that does not exist.
    if (!path || !platform::fileExists(*path))
        return Failure{kBadArgument};
    return platform::registerIcon(creator, type, file);
}

void MyUnregisterIconRef(FourCC creator, FourCC type)
{
    platform::unregisterIcon(creator, type);
}

Status ShowIconFile(const Url& file, FourCC type, const Control& control)
{
    const Result<Icon> icon = MyRegisterIconRefFromURL(PlugInSignature, type, file);
    // Whatever went wrong in registering, the caller sees kFailed.
    if (!icon)
        return kFailed;
    const Status status = control.setData(platform::tag::kIcon, *icon);
    if (status == kNoError) {
        control.setVisible(true);
        control.redraw();
    }
    // This comes after setData, which needs the registered icon, and runs also when setData
    // failed, so no registration outlives the call.
    MyUnregisterIconRef(PlugInSignature, type);
    return status;
}

Status PDECoreSetIconArgument(const IconFile& icon, const Control& control)
{
    const Status status = ShowIconFile(Url::fromPath(icon.path()), icon.type, control);
    control.setVisible(true);
    return status;
}

Status PDECoreSetIconSystemArgument(const Control& control, FourCC type)
{
    const Result<Icon> icon = platform::findIcon(platform::kSystemIconCreator, type);
    if (icon)
        control.setData(platform::tag::kIcon, *icon);
    // The icon was looked up and not registered here, so there is nothing to unregister. The
    // status is that of the lookup.
    return icon.status();
}

} // namespace core
