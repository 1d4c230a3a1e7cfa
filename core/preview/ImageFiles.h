#pragma once

#include "core/util/Types.h"
#include "platform/toolbox/Graphics.h"

// The driver's pictures and icons. A file that is missing or damaged shows nothing, and says nothing.

namespace core {

struct IconFile {
    StringView name; ///< below the driver's icon folder
    FourCC type;

    String path() const;
};
inline constexpr IconFile kHintIcon{u"Hint.icns", "ICNC"_cc};
inline constexpr IconFile kWarningIcon{u"Warning.icns", "ICNB"_cc};

std::optional<platform::Image> MyCreateImageFromURL(const platform::Url&);
/// The control's bounds in the window's drawing coordinates.
platform::DrawRect MyGetControlCGRect(const Window&, const Control&);
void MyDrawImageFileToContext(platform::Canvas&, const platform::DrawRect&, const platform::Url&);
/// Pales what was drawn for a control that is disabled or inactive.
void DimUnlessUsable(platform::Canvas&, const platform::DrawRect&, const Control&);
/// What `draw` paints into the whole of a clear RGBA bitmap; none when it fails.
std::optional<platform::Image>
MyCreateCustomImage(int width, int height,
                    const std::function<Status(platform::Canvas&, const platform::DrawRect&)>& draw);

Result<platform::Icon> MyRegisterIconRefFromURL(FourCC creator, FourCC type, const platform::Url&);
/// Whoever shows the icon keeps it.
void MyUnregisterIconRef(FourCC creator, FourCC type);

/// Puts the icon into the control and shows it. When that fails the control stays as it was.
Status ShowIconFile(const platform::Url&, FourCC type, const Control&);
/// The same for a file of the icon folder, but the control is shown even when that fails.
Status PDECoreSetIconArgument(const IconFile&, const Control&);
Status PDECoreSetIconSystemArgument(const Control&, FourCC type);

} // namespace core
