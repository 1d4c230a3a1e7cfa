/*
 * Fills a popup from an option's items, sets a popup or check box to the option's default, and
 * disables the menu items that conflict with installed options. Positions tie these together: the
 * choice at index n is menu item n + 1. A menu therefore has to be rebuilt from the same option
 * before its default is set or its items are disabled.
 */
#include "core/ppd/OptionControls.h"

#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

namespace core {

namespace {

constexpr StringView kSeparatorKeyword = u"--Separator--";

bool IsInstalled(const Dictionary& installed, OptionalText keyword, OptionalText choice)
{
    return keyword && CFStringEqualTo(installed[*keyword].string(), choice);
}

} // namespace

void RebuildPopupMenuWithPPDOption(const Control& popup, const PPDUIOption& option)
{
    const platform::Menu menu(popup);
    menu.removeAllItems();
    for (const PPDUIOptionItem& item : option.items) {
        // A separator takes up a menu position as a choice does, which keeps the menu in step with
        // option.items.
        if (CFStringEqualTo(item.key, kSeparatorKeyword))
            menu.appendSeparator();
        else
            menu.appendItem(item.alias.value_or(u""));
    }
    popup.setRange(1, PPDUIOptionGetItemCount(&option));
}

void SetPopupMenuDefaultWithPPDOption(const Control& popup, const PPDUIOption& option)
{
    popup.setValue(option.defaultIndex + 1);
}

void SetCheckBoxDefaultWithPPDOption(const Control& checkbox, const PPDUIOption& option)
{
    checkbox.setValue(option.defaultIndex != 0 ? 1 : 0);
}

void DisableMenuItemsWithInstallableOption(const platform::Menu& menu, const PPDUIOption& option,
                                           PrintSession session)
{
    const PPDReference ppd = GetPPDReference(session);
    const std::optional<Dictionary> installed = CreatePPDInstallableOptionDict(ppd);
    if (!installed)
        return;

    // Only a constraint with the installable option first and this option second counts here. If
    // it forbids the third choice, the index is 2 and menu item 3 is disabled.
    for (const Value& constraint : CreatePPDConstraintsArray(ppd).value_or(Array())) {
        if (!CFStringEqualTo(StringAt(constraint, kConstraintOption2), option.key)
            || !IsInstalled(*installed, StringAt(constraint, kConstraintOption1),
                            StringAt(constraint, kConstraintChoice1)))
            continue;
        // A constraint that names none of the choices comes to item 0, which is the whole menu.
        menu.setItemEnabled(PPDUIOptionKeyToIndex(&option, StringAt(constraint, kConstraintChoice2)) + 1,
                            false);
    }
}

} // namespace core
