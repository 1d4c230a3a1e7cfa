#include "core/ui/TextEntry.h"

#include "core/text/DisplayWidth.h"
#include "core/text/PageNumList.h"
#include "core/text/TextRules.h"
#include "core/ui/ControlText.h"

namespace core {

namespace {

constexpr char16_t kMinus = u'-';

TextSelection SelectionOf(const Control& field)
{
    return GetEditTextSelection(field).value_or(TextSelection());
}

bool IsNegative(const Control& field)
{
    return MyGetEditTextUInt32CodeAtIndex(field) == kMinus;
}

/// The width that is left for what replaces the selection; negative when the rest is too long already, and
/// none without a limit. A number's sign comes on top of the limit.
std::optional<std::ptrdiff_t> RoomFor(StringView newText, const Control& field, const TextInfo& rule)
{
    if (rule.MaxLength <= 0)
        return std::nullopt;
    const bool hasSign =
        rule.type == TextType::SignedDigit && (newText.starts_with(kMinus) || IsNegative(field));
    return rule.MaxLength + (hasSign ? 1 : 0) - MyGetEditTextByteSize(field);
}

bool Fits(StringView newText, const Control& field, const TextInfo& rule)
{
    const auto room = RoomFor(newText, field, rule);
    return !room || MyGetUnicodeTextByteSize(newText) <= *room;
}

bool KeyKeepsRule(const Control& field, const TextInfo& rule, StringView typed)
{
    const char32_t code = UCFindComposedCharAtIndex(typed, 0).code;
    const TextSelection selection = SelectionOf(field);
    if (IsPageListType(rule.type)) {
        // Selected digits are about to go, so they do not count towards a number's length.
        String staying = CopyEditTextCFString(field).value_or(String());
        staying.erase(std::min(selection.start, staying.size()), selection.end - selection.start);
        return PageNumKeyFilterEx(code, rule, staying, selection.start);
    }
    if (rule.type == TextType::SignedDigit)
        return UnicodeKeyFilterWithTextInfo(code, rule) && (code != kMinus || selection.start == 0);
    return MyCheckUniCharString(typed, rule).passes;
}

} // namespace

bool FieldTakesKey(const Control& field, const TextInfo& rule, StringView typed)
{
    return KeyKeepsRule(field, rule, typed) && Fits(typed, field, rule);
}

bool FieldTakesPaste(const Control& field, const TextInfo& rule, StringView pasted)
{
    const bool bringsSign = rule.type == TextType::SignedDigit && pasted.starts_with(kMinus);
    if (bringsSign && (SelectionOf(field).start != 0 || IsNegative(field)))
        return false;
    return Fits(pasted, field, rule);
}

void ValidateTextBeforeCaret(const Control& field, const TextInfo& rule, std::size_t count)
{
    TextSelection stretch = SelectionOf(field);
    stretch.start -= std::min(count, stretch.start);
    SetEditTextSelection(field, stretch);

    String text = CopyEditTextCurSelCFString(field).value_or(String());
    const auto room = RoomFor(stretch.start == 0 ? StringView(text) : StringView(), field, rule);
    if (MyValidateCFString(text, rule, room ? std::max<std::ptrdiff_t>(*room, 0) : kNoWidthLimit))
        ReplaceEditTextCurSelCFString(field, text, Redraw::Yes);

    const std::size_t caret = stretch.start + text.size();
    SetEditTextSelection(field, {caret, caret});
}

} // namespace core
