/*
 * Finds which pane or sub-dialog the customization asks for. The first two functions read a type
 * key from a group of the plug-in's entry, and the table searches turn such a key, or a type
 * number, into a row index.
 */
#include "folioset/shared/DialogKeys.h"

#include "core/constraints/ConditionalArray.h"
#include "core/settings/Customization.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

#include <algorithm>

namespace folioset::shared {

namespace {

constexpr StringView kDialogTypeKey = u"DialogType";

template <typename Row, typename Predicate>
int FindLast(std::span<const Row> rows, Predicate matches)
{
    // The distance from the reverse iterator to rend is the row's index plus one. In a table of
    // three, a match in row 0 gives 1 - 1 = 0, and no match gives 0 - 1 = -1.
    return static_cast<int>(rows.rend() - std::find_if(rows.rbegin(), rows.rend(), matches)) - 1;
}

} // namespace

std::optional<String> CustomDictGetDialogTypeKey(const Value& entry, StringView group, PrintSession session)
{
    const std::optional<Dictionary> settings = DictionaryAt(entry, group);
    // The same key may hold an array of conditions or a plain string, so the array is tried first.
    // A missing string gives no value, whereas an array without a usable choice gives the explicit
    // kNoDialogKey.
    const std::optional<Array> conditional = ArrayAt(settings, kDialogTypeKey);
    if (!conditional)
        return StringAt(settings, kDialogTypeKey);
    const std::optional<CSTItemChoice> choice = MyCSTItemConditionsArrayGetTrayIndex(*conditional, session);
    return choice && choice->STRING ? *choice->STRING : String(kNoDialogKey);
}

std::optional<String> CustomDictGetPluginTypeKey(const Value& entry, PrintSession session)
{
    return CustomDictGetDialogTypeKey(entry, kMainGroup, session);
}

int PaneItemTableFindKey(std::span<const PaneKeyEntry> rows, OptionalText key)
{
    return FindLast(rows, [key](const PaneKeyEntry& row) { return CFStringEqualTo(row.key, key); });
}

int DialogItemTableFindKey(std::span<const DialogKeyEntry> rows, OptionalText key)
{
    return FindLast(rows, [key](const DialogKeyEntry& row) { return CFStringEqualTo(row.key, key); });
}

int DialogItemTableFindType(std::span<const DialogKeyEntry> rows, std::int32_t type)
{
    return FindLast(rows, [type](const DialogKeyEntry& row) { return row.type == type; });
}

} // namespace folioset::shared
