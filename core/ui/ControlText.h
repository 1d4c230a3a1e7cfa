#pragma once

#include "core/util/Types.h"
#include "platform/toolbox/ControlData.h"

// The texts of fields and static texts. A control that is gone gives kBadArgument.

namespace core {

using platform::TextSelection;

enum class Redraw { No, Yes };

Result<String> CopyEditTextCFString(const Control&);
Status SetEditTextCFString(const Control&, StringView, Redraw);
Status SetEditTextEmpty(const Control&, Redraw);
Result<String> CopyEditTextPasswordCFString(const Control&);
Status SetEditTextPasswordCFString(const Control&, StringView, Redraw);

/// True for a text that cannot be read, too.
bool IsEmptyEditText(const Control&);
/// The integer that the text starts with, else 0.
std::int32_t GetEditTextIntValue(const Control&);
/// The size of the reference by which a field hands out its text, which says nothing of that text.
Result<std::size_t> GetEditTextCFStringLength(const Control&);

Result<TextSelection> GetEditTextSelection(const Control&);
Status SetEditTextSelection(const Control&, TextSelection);
Result<String> CopyEditTextCurSelCFString(const Control&);
/// Leaves the caret after the new text.
Status ReplaceEditTextCurSelCFString(const Control&, StringView, Redraw);

/// The display width that stays when typing replaces the selection.
std::ptrdiff_t MyGetEditTextByteSize(const Control&);
/// The field's first character; 0 when nothing would stay.
char32_t MyGetEditTextUInt32CodeAtIndex(const Control&);

Result<String> CopyStaticTextCFString(const Control&);
Status SetStaticTextCFString(const Control&, OptionalText, Redraw);
Result<int> GetStaticTextTextHeight(const Control&);
/// Cuts a static text short, with "...", until it fits.
Status OmitStaticTextWithinBounds(const Control&);

} // namespace core
