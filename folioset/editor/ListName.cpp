/*
 * Decides whether the typed list name may be saved: one check covers the text itself, the other
 * looks for a list that already has the name. Both return true for a pass.
 */
#include "folioset/editor/ListName.h"

#include "core/plugin/Module.h"
#include "core/ui/Alerts.h"
#include "core/ui/ControlText.h"
#include "core/util/Strings.h"
#include "folioset/lists/SavedLists.h"

namespace folioset::editor {

bool CheckNameKeepsItsRules(const ListEdit1MDlgData& editor)
{
    const Control field = editor.control(kNameField);
    const String label = Localized(u"ListEdit1M_ListName", StringTable::Localizable);
    if (PDEControlDataCheckTextAndShowAlertArgument(editor.controls[kNameField], label, editor.session()))
        return true;
    field.window().setKeyboardFocus(field);
    return false;
}

bool CheckNameIsFree(const ListEdit1MDlgData& editor)
{
    const FoliosetPluginContext& context = editor.context;
    const Control field = editor.control(kNameField);
    const Result<String> name = CopyEditTextCFString(field);
    // Text that cannot be read fails the check without an alert or a change of focus.
    if (!name)
        return false;
    // A name already in use passes when an existing list is being edited and the text equals
    // `editListName`, so saving a list without renaming it does not count as a duplicate.
    if (!FindListNamed(context, *name)
        || (context.editExistingList && CFStringEqualTo(context.editListName, *name)))
        return true;

    const String pattern = Localized(u"ListEdit1M_DuplicatedAlert", StringTable::Core);
    MyShowAlertArgument({.message = platform::format(pattern, {*name})}, editor.session());
    field.window().setKeyboardFocus(field);
    return false;
}

} // namespace folioset::editor
