#pragma once

#include "platform/toolbox/Events.h"

#include <QKeyEvent>

// Between Qt's key events and the characters and modifiers of the toolbox's.

namespace platform {

/// 0 for a key that has none, such as Home. With Ctrl held it is the key's own character.
char16_t characterOf(const QKeyEvent&);
std::uint32_t modifiersOf(const QKeyEvent&);

/// What a keyboard would send for one character, which may be a surrogate pair.
QKeyEvent makeKeyEvent(QEvent::Type, StringView character, std::uint32_t modifiers = 0);

/// -1 for left and up, 1 for right and down, 0 for any other character.
int arrowStep(char16_t character);

} // namespace platform
