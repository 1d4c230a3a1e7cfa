#pragma once

#include "core/util/Types.h"

// The texts of fields and static texts. A control that is gone gives kBadArgument.

namespace core {

enum class Redraw { No, Yes };

Result<String> CopyEditTextCFString(const Control&);
Status SetEditTextCFString(const Control&, StringView, Redraw);
Status SetStaticTextCFString(const Control&, OptionalText, Redraw);
/// Cuts a static text short, with "...", until it fits.
Status OmitStaticTextWithinBounds(const Control&);

} // namespace core
