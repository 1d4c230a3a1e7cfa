/*
 * Splits a line of a scenario into words, numbers and control ids by moving a view along it. The
 * rest is kept trimmed after every read, so an empty view means the line is used up. The results
 * are views into the caller's text, which must outlive them.
 */
#include "host/scenario/Words.h"

#include "host/Error.h"

#include <charconv>
#include <utility>

namespace host {

namespace {

// The carriage return counts as a space, so lines that end in CR LF read like the others.
constexpr std::string_view kSpaces = " \t\r";

} // namespace

Words::Words(std::string_view line)
    : m_rest(trimmed(line))
{
}

void Words::expectEnd() const
{
    if (!atEnd())
        throw Error(inQuotes(m_rest) + " is too much");
}

bool Words::take(std::string_view words)
{
    // Matching runs on a copy that replaces this object only when all words agree. "expect text"
    // against "expect ticket K" fails at the second word and consumes nothing.
    Words ahead = *this;
    for (Words wanted(words); !wanted.atEnd();) {
        if (ahead.atEnd() || ahead.word({}) != wanted.word({}))
            return false;
    }
    *this = ahead;
    return true;
}

std::string_view Words::word(std::string_view what)
{
    if (m_rest.empty())
        throw Error(std::string(what) + " is missing");
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of(kSpaces));
    m_rest = trimmed(m_rest.substr(word.size()));
    return word;
}

std::int32_t Words::number(std::string_view what)
{
    const std::string_view digits = word(what);
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    // The whole word must be used up: "12a" stops at the letter and is refused, and so is a number
    // too large for 32 bits. "-3" is accepted.
    if (error != std::errc() || end != digits.end())
        throw Error(inQuotes(digits) + " is not a number");
    return number;
}

platform::ControlID Words::controlID()
{
    const std::string_view code = word("the signature");
    const std::optional<platform::FourCC> signature = platform::parseFourCC(code);
    if (!signature)
        throw Error(inQuotes(code) + " is not a signature of four characters");
    return {*signature, number("the id")};
}

// A '#' in the rest is kept as text, not cut off as a comment.
std::string_view Words::rest()
{
    return std::exchange(m_rest, {});
}

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos)
        return {};
    // For " ab " first is 1 and the last other character is at 2, so the length is 2 + 1 - 1 = 2.
    return text.substr(first, text.find_last_not_of(kSpaces) + 1 - first);
}

std::string inQuotes(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

} // namespace host
