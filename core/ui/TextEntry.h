#pragma once

#include "core/text/TextInfo.h"

// What a field's rule makes of text that is about to replace the field's selection.

namespace core {

/// `typed` is the text of one key, and no control character.
bool FieldTakesKey(const Control& field, const TextInfo&, StringView typed);
/// A paste is refused for its length and its sign only; its characters are sifted once it is in.
bool FieldTakesPaste(const Control& field, const TextInfo&, StringView pasted);

/// Repairs the `count` UTF-16 units before the caret: drops what the rule refuses and what exceeds its
/// length.
void ValidateTextBeforeCaret(const Control& field, const TextInfo&, std::size_t count);

} // namespace core
