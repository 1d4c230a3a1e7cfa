/*
 * Translates keys between Qt's events and the toolbox's characters, using one table of named keys
 * in both directions. Keys outside the table go by their code or their text.
 */
#include "platform/toolbox/qt/Keys.h"

#include "platform/toolbox/qt/Conversions.h"

namespace platform {
namespace {

struct NamedKey {
    Qt::Key key;
    char16_t character;
};

// Both searches take the first match. Tab stands before Backtab, which Qt sends for Shift+Tab:
// both keys give kTab, but kTab gives back Key_Tab.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Enter, key::kEnter}, {Qt::Key_Backspace, key::kBackspace}, {Qt::Key_Tab, key::kTab},
    {Qt::Key_Backtab, key::kTab}, {Qt::Key_Return, key::kReturn},       {Qt::Key_Escape, key::kEscape},
    {Qt::Key_Left, key::kLeft},   {Qt::Key_Right, key::kRight},         {Qt::Key_Up, key::kUp},
    {Qt::Key_Down, key::kDown},   {Qt::Key_Delete, key::kDelete},
};

int keyFor(char16_t character)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.character == character)
            return named.key;
    }
    // Qt's codes for letters are those of the capitals, so 'a' gives 0x41, which is Key_A.
    return QChar(character).toUpper().unicode();
}

} // namespace

char16_t characterOf(const QKeyEvent& event)
{
    for (const NamedKey& named : kNamedKeys) {
        if (named.key == event.key())
            return named.character;
    }
    // With Ctrl held the text may be a control character, so the key's code is used: Ctrl+C has
    // code 0x43 and gives 'c', or 'C' with Shift. Codes of keys such as Home lie above the limit
    // and go on to the text.
    if (event.modifiers().testFlag(Qt::ControlModifier) && event.key() <= QChar::LastValidCodePoint) {
        const QChar upper(static_cast<char16_t>(event.key()));
        return (event.modifiers().testFlag(Qt::ShiftModifier) ? upper : upper.toLower()).unicode();
    }
    return event.text().isEmpty() ? u'\0' : event.text().front().unicode();
}

std::uint32_t modifiersOf(const QKeyEvent& event)
{
    return (event.modifiers().testFlag(Qt::ControlModifier) ? key::kCommandModifier : 0)
           | (event.modifiers().testFlag(Qt::ShiftModifier) ? key::kShiftModifier : 0);
}

QKeyEvent makeKeyEvent(QEvent::Type type, StringView character, std::uint32_t modifiers)
{
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ControlModifier, (modifiers & key::kCommandModifier) != 0);
    // A capital implies Shift, as on a keyboard. The character must not be empty, since its first
    // unit is read.
    held.setFlag(Qt::ShiftModifier,
                 (modifiers & key::kShiftModifier) != 0 || QChar(character.front()).isUpper());
    return {type, keyFor(character.front()), held, toQt(character)};
}

int arrowStep(char16_t character)
{
    if (character == key::kLeft || character == key::kUp)
        return -1;
    return character == key::kRight || character == key::kDown ? 1 : 0;
}

} // namespace platform
