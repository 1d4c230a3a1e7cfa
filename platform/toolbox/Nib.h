#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/toolbox/Window.h"

namespace platform {

inline constexpr Status kNibNotFound = -10960;
inline constexpr Status kNibWindowNotFound = -10961;
inline constexpr Status kNibMalformed = -10962;

/// Makes a hidden window from the bundle's interface definition Resources/NAME.nib, whose form is told in
/// docs/interface-definitions.md. The caller disposes the window.
Result<Window> createWindowFromNib(const Bundle&, StringView nibName, StringView windowName);

/// The same from the text of a definition.
Result<Window> createWindowFromDefinition(std::string_view xml, StringView windowName);

/// Makes an empty user pane inside `parent`.
Control createUserPane(const Control& parent, const Rect& bounds);

} // namespace platform
