#pragma once

#include "core/ui/ControlText.h"

// The texts of fields and static texts once more, as short texts in the system's encoding.

namespace core {

/// What does not fit behind a length byte is cut off.
using Str255 = std::string;
inline constexpr std::size_t kStr255Length = 255;

std::optional<String> CFStringFromStr255(const Str255&);

Result<Str255> GetEditTextText(const Control&);
Status SetEditTextText(const Control&, const Str255&, Redraw);
/// The size in bytes of the whole text, however long.
Result<std::size_t> GetEditTextTextLength(const Control&);
Result<Str255> GetEditTextPasswordText(const Control&);

Result<Str255> GetEditTextCurSelText(const Control&);
Status ReplaceEditTextCurSelText(const Control&, const Str255&, Redraw);

Result<Str255> GetStaticTextText(const Control&);
Status SetStaticTextText(const Control&, const Str255&, Redraw);

} // namespace core
