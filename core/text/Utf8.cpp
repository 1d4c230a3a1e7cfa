/*
 * Matches bytes against a table of sequence forms, one sequence at a time, and rests every count
 * and check of bytes on how far that walk gets. Malformed, cut-off and NUL bytes all end the walk
 * alike, because no form fits them. UTF-16 text is handled before conversion instead: it is cut at
 * its first NUL or unpaired surrogate, and only the part before that is turned into bytes.
 */
#include "core/text/Utf8.h"

#include "core/text/Surrogates.h"

namespace core {

namespace {

struct ByteRange {
    std::uint8_t low;
    std::uint8_t high;
};

constexpr ByteRange kTail{0x80, 0xBF};
constexpr std::uint8_t kLargestOctet = 0xF4;
constexpr ByteRange kOverlongLeads{0xC0, 0xC1};

struct SequenceForm {
    std::size_t length;
    ByteRange lead;
    // Only the second byte can have a narrower range than a tail byte. That shuts out overlong
    // forms (E0 9F), surrogates (ED A0) and values above U+10FFFF (F4 90).
    ByteRange second = kTail;
};

// The grammar of RFC 3629, section 4.
constexpr SequenceForm kForms[] = {
    {1, {0x01, 0x7F}},
    {2, {0xC2, 0xDF}},
    {3, {0xE0, 0xE0}, {0xA0, 0xBF}},
    {3, {0xE1, 0xEC}},
    {3, {0xED, 0xED}, {0x80, 0x9F}},
    {3, {0xEE, 0xEF}},
    {4, {0xF0, 0xF0}, {0x90, 0xBF}},
    {4, {0xF1, 0xF3}},
    {4, {0xF4, 0xF4}, {0x80, 0x8F}},
};

bool StartsWith(std::string_view bytes, const SequenceForm& form)
{
    // Keeps the loop below within the bytes, so a sequence cut off at the end does not match.
    if (bytes.size() < form.length)
        return false;
    for (std::size_t index = 0; index < form.length; ++index) {
        const ByteRange range = index == 0 ? form.lead : index == 1 ? form.second : kTail;
        if (!IsUTF8Octet(static_cast<std::uint8_t>(bytes[index]), range.low, range.high))
            return false;
    }
    return true;
}

struct Extent {
    std::size_t sequences = 0;
    std::size_t bytes = 0;
};

// The bytes 61 C3 A9 FF give 2 sequences and 3 bytes. At the end of the input the rest is empty,
// its length is 0 and the loop stops.
Extent WellFormedStart(std::string_view bytes)
{
    Extent extent;
    while (const std::size_t length = GetUTF8OneCharNum(bytes.substr(extent.bytes))) {
        ++extent.sequences;
        extent.bytes += length;
    }
    return extent;
}

/// The text up to the first unit that has no well-formed UTF-8 sequence.
StringView EncodableStart(StringView text)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index];
        // A whole pair is stepped over at once, so its low half is not taken for a stray one.
        if (utf16::IsHigh(unit) && index + 1 < text.size() && utf16::IsLow(text[index + 1]))
            ++index;
        else if (unit == 0 || utf16::IsHigh(unit) || utf16::IsLow(unit))
            return text.substr(0, index);
    }
    return text;
}

} // namespace

bool IsUTF8Octet(std::uint8_t byte, std::uint8_t low, std::uint8_t high)
{
    const bool overlong = byte >= kOverlongLeads.low && byte <= kOverlongLeads.high;
    return low <= byte && byte <= high && byte <= kLargestOctet && !overlong;
}

std::size_t GetUTF8OneCharNum(std::string_view bytes)
{
    for (const SequenceForm& form : kForms) {
        if (StartsWith(bytes, form))
            return form.length;
    }
    return 0;
}

bool isUTF8(std::string_view bytes, std::size_t count)
{
    return count > 0 && UTF8len(bytes) >= count;
}

std::size_t UTF8len(std::string_view bytes)
{
    return WellFormedStart(bytes).sequences;
}

std::size_t GetUTF8CharNum(std::string_view bytes)
{
    return WellFormedStart(bytes).bytes;
}

bool CheckUTF8CFString(StringView text)
{
    return EncodableStart(text).size() == text.size();
}

std::optional<std::string> GetUTF8String(StringView text, std::size_t bufferSize)
{
    std::string bytes = platform::toUtf8(EncodableStart(text));
    // The equal case is refused to leave room for the NUL: 4 bytes need a bufferSize of 5.
    if (bytes.empty() || bytes.size() >= bufferSize)
        return std::nullopt;
    return bytes;
}

} // namespace core
