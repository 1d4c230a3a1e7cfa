// A page list as typed into a field, under a text rule. The first bytes are the rule: its type, three limits
// as 16-bit numbers, a flag byte, and how many code units the permitted and the forbidden list take. The
// lists follow as 16-bit code units, then the text: UTF-8, or 16-bit code units when the flag's lowest bit is
// set, so that it may hold what UTF-8 cannot, such as half a surrogate pair.

#include "core/text/PageNumList.h"
#include "core/text/TextRules.h"
#include "core/ui/ControlRecord.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace core;

constexpr std::size_t kTypes = static_cast<std::size_t>(TextType::SignedDigit) + 1;
constexpr std::size_t kLongestList = 8;

class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size)
        : m_rest(data, size)
    {
    }

    std::uint8_t byte()
    {
        if (m_rest.empty())
            return 0;
        const std::uint8_t first = m_rest.front();
        m_rest = m_rest.subspan(1);
        return first;
    }
    /// Little-endian.
    std::uint16_t unit()
    {
        const std::uint8_t low = byte();
        return static_cast<std::uint16_t>(low | byte() << 8);
    }

    String units(std::size_t count)
    {
        String text;
        while (count-- > 0 && !m_rest.empty())
            text += static_cast<char16_t>(unit());
        return text;
    }
    String rest(bool asUnits)
    {
        if (asUnits)
            return units(m_rest.size());
        return platform::fromUtf8({reinterpret_cast<const char*>(m_rest.data()), m_rest.size()});
    }

private:
    std::span<const std::uint8_t> m_rest;
};

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

/// A list once parsed reads back the same from its shortest form and from its longest.
void CheckList(const PageNumList& list, const TextInfo& rule)
{
    Require(std::ranges::is_sorted(list, PageNumCompareListItem));
    const std::optional<String> packaged = PageNumListCreatePackagedString(list);
    Require(packaged.has_value());
    Require(PageNumListCreate(*packaged, &rule).list == list);
    const std::optional<PageNumExtendedString> extended = PageNumListCreateExtendedString(list);
    Require(extended.has_value() && PageNumListCreate(extended->text, &rule).list == list);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes input(data, size);
    TextInfo rule{.type = static_cast<TextType>(input.byte() % kTypes)};
    rule.MinLength = static_cast<std::int16_t>(input.unit());
    rule.MaxLength = static_cast<std::int16_t>(input.unit());
    rule.MaxPageCount = static_cast<std::int16_t>(input.unit());
    const std::uint8_t flags = input.byte();
    const std::size_t permitted = input.byte() % kLongestList;
    const std::size_t forbidden = input.byte() % kLongestList;
    rule.Permitted = input.units(permitted);
    rule.Forbidden = input.units(forbidden);
    const String text = input.rest((flags & 1) != 0);

    const PageNumResult parsed = PageNumListCreate(text, &rule);
    Require(parsed.list.has_value() == (parsed.error == PageNumError::None));
    Require(parsed.list.has_value() != parsed.message.has_value());
    if (parsed.list)
        CheckList(*parsed.list, rule);

    MyCheckCFString(text, rule);
    String repaired = text;
    MyValidateCFString(repaired, rule, rule.MaxLength > 0 ? rule.MaxLength : kNoWidthLimit);
    for (std::size_t caret = 0; caret <= std::min<std::size_t>(text.size(), 64); ++caret) {
        for (const char32_t typed :
             {U'1', U'-', U',', U' ', static_cast<char32_t>(text.empty() ? 0 : text[0])})
            PageNumKeyFilterEx(typed, rule, text, caret);
    }

    // The check that a field runs on its text when the user leaves it.
    PDEControlData record;
    record.kind = ControlKind::EditText;
    record.textInfo = std::make_unique<TextInfo>(rule);
    record.text = text;
    PDEControlDataCheckTextEx(record, u"Pages");
    return 0;
}
