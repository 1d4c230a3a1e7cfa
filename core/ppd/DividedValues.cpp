#include "core/ppd/TicketChoices.h"

namespace core {

namespace {

constexpr std::size_t kMaxPieceBytes = 255;
constexpr std::size_t kMaxDividedBytes = 2048;

bool ContinuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// The longest start of a UTF-8 text that is made of whole characters and fits.
std::string_view Head(std::string_view text, std::size_t maxBytes)
{
    while (maxBytes < text.size() && ContinuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

} // namespace

void MyTicketSetDivideValueArgumet(const Dictionary& choices, StringView key, StringView value)
{
    const std::string bytes = platform::toUtf8(value);
    if (bytes.size() <= kMaxPieceBytes)
        return;

    std::string_view rest = Head(bytes, kMaxDividedBytes);
    for (int number = 1; !rest.empty(); ++number) {
        const std::string_view piece = Head(rest, kMaxPieceBytes);
        choices.set(platform::format(u"%@#%02d", {key, number}), platform::fromUtf8(piece));
        rest.remove_prefix(piece.size());
    }
}

void MyTicketClearDivideValueArgumet(const Dictionary& choices, StringView key)
{
    const String prefix = platform::format(u"%@#", {key});
    std::vector<String> pieces;
    for (const auto& [name, value] : choices) {
        if (name.starts_with(prefix))
            pieces.push_back(name);
    }
    for (const String& piece : pieces)
        choices.remove(piece);
}

} // namespace core
