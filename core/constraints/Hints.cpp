/*
 * Turns a hint number into the bundle's text and shows it beside an icon; number 7 looks up
 * HINT_007. Without a text both controls are hidden.
 */
#include "core/constraints/Hints.h"

#include "core/plugin/Module.h"
#include "core/preview/ImageFiles.h"
#include "core/ui/ControlText.h"

namespace core {

void PDECoreCSTHelpDisplayArgument(OptionalText text, const CSTHelpDisplayTarget* target)
{
    if (!target || !target->icon || !target->text)
        return;
    if (text) {
        PDECoreSetIconArgument(kHintIcon, target->icon);
        SetStaticTextCFString(target->text, text, Redraw::Yes);
    }
    target->icon.setVisible(text.has_value());
    target->text.setVisible(text.has_value());
}

void ShowHint(std::int32_t number, const CSTHelpDisplayTarget* target)
{
    const String key = platform::format(u"HINT_%03d", {number});
    const String text = Localized(key, StringTable::Localizable);
    // A text equal to its key counts as no hint, and the display stays as it is.
    if (text != key)
        PDECoreCSTHelpDisplayArgument(text, target);
}

} // namespace core
