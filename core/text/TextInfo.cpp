#include "core/text/TextInfo.h"

#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr std::pair<StringView, TextType> kTextTypeTable[] = {
    {u"default", TextType::Default},   {u"digit", TextType::Digit},          {u"xdigit", TextType::Xdigit},
    {u"alpha", TextType::Alpha},       {u"alnum", TextType::Alnum},          {u"csym", TextType::Csym},
    {u"graph", TextType::Graph},       {u"print", TextType::Print},          {u"ascii", TextType::Ascii},
    {u"umgraph", TextType::UmGraph},   {u"chapter", TextType::Chapter},      {u"pagenum", TextType::PageNum},
    {u"pagenum2", TextType::PageNum2}, {u"sindigit", TextType::SignedDigit},
};

TextType TypeNamed(OptionalText name)
{
    for (const auto& [typeName, type] : kTextTypeTable) {
        if (name == typeName)
            return type;
    }
    return TextType::Default;
}

std::int16_t Limit(const Value& value)
{
    return static_cast<std::int16_t>(NumberOrNumeral(value).value_or(0));
}

String CodeUnits(const Value& list)
{
    String units;
    for (const Value& element : list.array().value_or(Array()))
        units += static_cast<char16_t>(NumberOrNumeral(element).value_or(0));
    return units;
}

} // namespace

std::unique_ptr<TextInfo> CreateTextInfo()
{
    return std::make_unique<TextInfo>();
}

void InitTextInfo(TextInfo& rule)
{
    rule = {};
}

std::unique_ptr<TextInfo> CreateTextInfoWithDictionary(const Dictionary& description)
{
    auto rule = CreateTextInfo();
    InitTextInfoWithDictionary(*rule, description);
    return rule;
}

void InitTextInfoWithDictionary(TextInfo& rule, const Dictionary& description)
{
    rule = {
        .type = TypeNamed(StringAt(description, u"TextType")),
        .MinLength = Limit(description[u"MinLength"]),
        .MaxLength = Limit(description[u"MaxLength"]),
        .MaxPageCount = Limit(description[u"MaxPageCount"]),
        .Permitted = CodeUnits(description[u"Permitted"]),
        .Forbidden = CodeUnits(description[u"Forbidden"]),
    };
}

void CopyTextInfo(const TextInfo& source, TextInfo& destination)
{
    destination = source;
}

void ClearTextInfo(TextInfo& rule)
{
    rule.Permitted.clear();
    rule.Forbidden.clear();
}

void DeleteTextInfo(std::unique_ptr<TextInfo>& rule)
{
    rule.reset();
}

void DumpTextInfo(const TextInfo&) {}

} // namespace core
