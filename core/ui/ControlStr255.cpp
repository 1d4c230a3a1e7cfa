/*
 * Offers the field and static text calls in bytes of the system encoding, with texts held to 255
 * bytes. Clipped sets that limit for reading and writing alike. On systems before 10.3 the
 * selection calls convert the text and go through their String counterparts.
 */
#include "core/ui/ControlStr255.h"

#include "core/ui/ControlAccess.h"
#include "core/util/System.h"

namespace core {

namespace tag = platform::tag;

namespace {

Str255 Clipped(const std::string& bytes)
{
    // Counts bytes, not characters: 300 bytes become the first 255, and a shorter or empty text
    // passes unchanged.
    return bytes.substr(0, kStr255Length);
}

Result<Str255> ReadStr255(const Control& control, platform::ControlTag<std::string> tag)
{
    const auto bytes = ReadControlData(control, tag);
    if (!bytes)
        return bytes.failure();
    return Clipped(*bytes);
}

} // namespace

std::optional<String> CFStringFromStr255(const Str255& text)
{
    return platform::decode(Clipped(text), platform::kSystemEncoding);
}

Result<Str255> GetEditTextText(const Control& field)
{
    return ReadStr255(field, tag::kTextBytes);
}

Status SetEditTextText(const Control& field, const Str255& text, Redraw redraw)
{
    return WriteControlData(field, tag::kTextBytes, Clipped(text), redraw);
}

Result<std::size_t> GetEditTextTextLength(const Control& field)
{
    // Not clipped: for a text of 300 bytes this gives 300, while GetEditTextText returns 255 of
    // them.
    const auto bytes = ReadControlData(field, tag::kTextBytes);
    if (!bytes)
        return bytes.failure();
    return bytes->size();
}

Result<Str255> GetEditTextPasswordText(const Control& field)
{
    return ReadStr255(field, tag::kPasswordBytes);
}

Result<Str255> GetEditTextCurSelText(const Control& field)
{
    if (GetSystemVersion() >= kSystem10_3)
        return ReadStr255(field, tag::kSelectedTextBytes);

    const auto selected = CopyEditTextCurSelCFString(field);
    if (!selected)
        return selected.failure();
    return Clipped(platform::encodeLossy(*selected, platform::kSystemEncoding));
}

Status ReplaceEditTextCurSelText(const Control& field, const Str255& text, Redraw redraw)
{
    if (GetSystemVersion() >= kSystem10_3)
        return WriteControlData(field, tag::kSelectedTextBytes, Clipped(text), redraw);

    // Bytes that cannot be decoded end in kBadArgument, and the field keeps its text and
    // selection.
    const auto replacement = CFStringFromStr255(text);
    return replacement ? ReplaceEditTextCurSelCFString(field, *replacement, redraw) : kBadArgument;
}

Result<Str255> GetStaticTextText(const Control& staticText)
{
    return GetEditTextText(staticText);
}

Status SetStaticTextText(const Control& staticText, const Str255& text, Redraw redraw)
{
    return SetEditTextText(staticText, text, redraw);
}

} // namespace core
