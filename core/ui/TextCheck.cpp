#include "core/plugin/Module.h"
#include "core/text/DisplayText.h"
#include "core/text/DisplayWidth.h"
#include "core/text/TextRules.h"
#include "core/ui/Alerts.h"
#include "core/ui/ControlRecord.h"

namespace core {

namespace {

TextCheckResult Refusal(TextFault fault, StringView key,
                        std::initializer_list<platform::FormatArgument> arguments)
{
    const auto pattern = FindLocalized(key, StringTable::Core);
    return {fault, pattern ? std::optional(platform::format(*pattern, arguments)) : std::nullopt};
}

bool IsInRange(std::int32_t number, const PDEControlData& record)
{
    const bool hasRange = record.minValue != 0 || record.maxValue != 0;
    return !hasRange || (number >= record.minValue && number <= std::max(record.minValue, record.maxValue));
}

} // namespace

TextCheckResult PDEControlDataCheckTextEx(const PDEControlData& record, StringView label)
{
    if (record.kind != ControlKind::EditText || !record.textInfo)
        return {};
    const TextInfo& rule = *record.textInfo;
    const String text = record.text.value_or(String());
    const std::ptrdiff_t width = MyGetCFStringTextByteSize(text);

    if (width < rule.MinLength) {
        return Refusal(text.empty() ? TextFault::Empty : TextFault::TooShort,
                       rule.MinLength == 1 ? u"TextLengthAlert" : u"TextMinLengthAlert",
                       {label, rule.MinLength});
    }
    if (rule.MaxLength > 0 && width > rule.MaxLength)
        return Refusal(TextFault::TooLong, u"TextMaxLengthAlert", {label, rule.MaxLength});
    if (const TextVerdict verdict = MyCheckCFString(text, rule); !text.empty() && !verdict.passes) {
        return Refusal(TextFault::IllegalCharacter, u"IllegalTextAlert",
                       {label, text, UCCreateCFStringFrom32BitCode(verdict.offender)});
    }
    if (rule.type == TextType::Digit && !IsInRange(platform::leadingInteger(text), record))
        return Refusal(TextFault::OutOfRange, u"InputRangeAlert", {label, record.minValue, record.maxValue});
    return {};
}

bool PDEControlDataCheckTextAndShowAlertArgument(const PDEControlData& record, StringView label,
                                                 PrintSession session)
{
    const TextCheckResult result = PDEControlDataCheckTextEx(record, label);
    if (result.message)
        MyShowAlertArgument({.message = *result.message}, session);
    return result.fault == TextFault::None;
}

} // namespace core
