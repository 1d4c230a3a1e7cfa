/*
 * Reads and writes the texts and selections of edit fields and static texts as tagged control
 * data. On systems before 10.3 the selection calls do without the selected-text tag: ContentOf
 * reads the whole text with its selection, and they work on that copy. The measuring calls use
 * ContentOf on any system, to leave out what typing would replace. OmitStaticTextWithinBounds
 * shortens a label by writing and measuring in turns.
 */
#include "core/ui/ControlText.h"

#include "core/text/DisplayText.h"
#include "core/text/DisplayWidth.h"
#include "core/ui/ControlAccess.h"
#include "core/util/System.h"

namespace core {

namespace tag = platform::tag;

namespace {

/// The most UTF-8 bytes that a shortened text keeps.
constexpr std::size_t kLongestShortenedText = 254;

/// A field's text, and a selection that lies within it.
struct FieldContent {
    String text;
    std::size_t start = 0;
    std::size_t length = 0;

    // The view points into this object's text and must not outlive it. substr throws if start lies
    // beyond the end, which ContentOf rules out.
    StringView selected() const { return StringView(text).substr(start, length); }
};

Result<FieldContent> ContentOf(const Control& field)
{
    const auto text = CopyEditTextCFString(field);
    const auto selection = GetEditTextSelection(field);
    if (!text || !selection)
        return text ? selection.failure() : text.failure();
    // Text and selection come from separate reads, so the selection is cut to the text, its end
    // first. With 5 units of text, 3 to 9 becomes start 3, length 2, and 7 to 9 becomes start 5,
    // length 0. Start cannot exceed end, so the unsigned difference does not wrap.
    const std::size_t end = std::min(selection->end, text->size());
    const std::size_t start = std::min(selection->start, end);
    return FieldContent{*text, start, end - start};
}

bool TextFits(const Control& staticText)
{
    // Compares height alone. A control that cannot be measured counts as fitting, which keeps the
    // shortening loop from cutting blindly.
    const auto needed = staticText.bestBounds();
    return !needed || needed->bottom <= staticText.bounds().bottom;
}

} // namespace

Result<String> CopyEditTextCFString(const Control& field)
{
    return ReadControlData(field, tag::kText);
}

Status SetEditTextCFString(const Control& field, StringView text, Redraw redraw)
{
    return WriteControlData(field, tag::kText, String(text), redraw);
}

Status SetEditTextEmpty(const Control& field, Redraw redraw)
{
    return SetEditTextCFString(field, u"", redraw);
}

Result<String> CopyEditTextPasswordCFString(const Control& field)
{
    return ReadControlData(field, tag::kPassword);
}

Status SetEditTextPasswordCFString(const Control& field, StringView text, Redraw redraw)
{
    return WriteControlData(field, tag::kPassword, String(text), redraw);
}

bool IsEmptyEditText(const Control& field)
{
    return CopyEditTextCFString(field).value_or(String()).empty();
}

std::int32_t GetEditTextIntValue(const Control& field)
{
    return platform::leadingInteger(CopyEditTextCFString(field).value_or(String()));
}

Result<std::size_t> GetEditTextCFStringLength(const Control& field)
{
    const auto text = CopyEditTextCFString(field);
    if (!text)
        return text.failure();
    return sizeof(const String*);
}

Result<TextSelection> GetEditTextSelection(const Control& field)
{
    return ReadControlData(field, tag::kSelection);
}

Status SetEditTextSelection(const Control& field, TextSelection selection)
{
    return WriteControlData(field, tag::kSelection, selection, Redraw::Yes);
}

Result<String> CopyEditTextCurSelCFString(const Control& field)
{
    if (GetSystemVersion() >= kSystem10_3)
        return ReadControlData(field, tag::kSelectedText);

    const auto content = ContentOf(field);
    if (!content)
        return content.failure();
    return String(content->selected());
}

Status ReplaceEditTextCurSelCFString(const Control& field, StringView text, Redraw redraw)
{
    if (GetSystemVersion() >= kSystem10_3)
        return WriteControlData(field, tag::kSelectedText, String(text), redraw);

    auto content = ContentOf(field);
    if (!content)
        return content.status();
    // With "abcdef", a selection from 2 to 4 and "XYZ", the text becomes "abXYZef" and the caret
    // goes to 2 + 3 = 5. The text is written first, because the caret's offset refers to the new
    // text.
    content->text.replace(content->start, content->length, text);
    if (const Status status = SetEditTextCFString(field, content->text, redraw); status != kNoError)
        return status;
    const std::size_t caret = content->start + text.size();
    return SetEditTextSelection(field, {caret, caret});
}

std::ptrdiff_t MyGetEditTextByteSize(const Control& field)
{
    const auto content = ContentOf(field);
    if (!content)
        return 0;
    return MyGetCFStringTextByteSize(content->text) - MyGetCFStringTextByteSize(content->selected());
}

char32_t MyGetEditTextUInt32CodeAtIndex(const Control& field)
{
    // The cast would turn a negative size into a huge limit, hence the max. With everything
    // selected the limit is 0 and the search gets an empty view.
    const auto searched = static_cast<std::size_t>(std::max<std::ptrdiff_t>(MyGetEditTextByteSize(field), 0));
    const String text = CopyEditTextCFString(field).value_or(String());
    return UCFindComposedCharAtIndex(StringView(text).substr(0, searched), 0).code;
}

Result<String> CopyStaticTextCFString(const Control& staticText)
{
    return ReadControlData(staticText, tag::kText);
}

Status SetStaticTextCFString(const Control& staticText, OptionalText text, Redraw redraw)
{
    return text ? WriteControlData(staticText, tag::kText, String(*text), redraw) : kBadArgument;
}

Result<int> GetStaticTextTextHeight(const Control& staticText)
{
    return ReadControlData(staticText, tag::kTextHeight);
}

Status OmitStaticTextWithinBounds(const Control& staticText)
{
    const auto text = CopyStaticTextCFString(staticText);
    if (!text)
        return text.status();
    // Taken before any cut and returned at the end; the results of the writes in the loop are
    // dropped.
    const Status measured = staticText.bestBounds().status();

    const auto characters = ComposedChars(*text);
    StringView kept = *text;
    // Drops one composed character per round from the end, so none is split, and ends at the
    // latest when one unit or none is left. The control is not rewritten until the rest fits into
    // 254 UTF-8 bytes; up to then it still fails TextFits and the loop goes on. The ellipsis is
    // added on top of those bytes.
    for (auto last = characters.rbegin(); kept.size() > 1 && !TextFits(staticText); ++last) {
        kept.remove_suffix(last->units.size());
        if (platform::encode(kept, platform::Encoding::Utf8, kLongestShortenedText))
            SetStaticTextCFString(staticText, String(kept).append(kEllipsis), Redraw::No);
    }
    return measured;
}

} // namespace core
