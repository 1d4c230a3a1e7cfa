/*
 * Keeps the lists in the user's preference file and those in the plug-in context in step. Loading
 * goes in two stages: MyMainBrowserLoadDataArgument fills the list table, then
 * MyListEditBrowserLoadDataAllArgument reads the rows and drops damaged lists. listTable and
 * listRows are parallel, so a slot must mean the same list in both. Since the file may have
 * changed since it was last read, lists are looked up in it by name, with the slot as a hint.
 * StoreEditedList changes only the preferences it is given, and saving them is left to its caller.
 */
#include "folioset/lists/SavedLists.h"

#include "core/plugin/Module.h"
#include "core/settings/Preferences.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"
#include "folioset/lists/ListOptions.h"
#include "folioset/lists/StoredRows.h"

#include <algorithm>

namespace folioset {

namespace {

constexpr StringView kListsKey = u"FL-Array";
constexpr StringView kNameKey = u"FL-Name";
constexpr StringView kPunchOptionKey = u"FL-PunchOfDlg";
constexpr StringView kStapleOptionKey = u"FL-StapleOfDlg";

/// The preference file as just read, and the lists in it.
struct SavedFile {
    // Changes made through `lists` have to show in `preferences`, which is what write() saves. The
    // empty array that stands in for a missing one is not part of `preferences`, so changes to it
    // would be lost.
    explicit SavedFile(PrintSession printSession)
        : session(printSession)
        , preferences(CreateUserPListDictionaryArgument(session))
        , lists(ArrayAt(preferences, kListsKey).value_or(Array()))
    {
    }

    /// Lists past the tenth stay in the file, unseen.
    int shownCount() const { return static_cast<int>(std::min<std::size_t>(lists.size(), kMaxLists)); }
    bool hasUnseenLists() const { return lists.size() > kMaxLists; }
    bool write() const { return WriteUserPlistDictionaryArgument(session, preferences); }

    PrintSession session;
    UserPList preferences;
    Array lists;
};

/// The first list of that name; but the one at `expected` if it has the name too, so that of two lists
/// with one name the right one is meant.
std::optional<std::size_t> FindList(const Array& lists, OptionalText name, std::size_t expected)
{
    const auto hasName = [&](const Value& list) { return CFStringEqualTo(StringAt(list, kNameKey), name); };
    if (hasName(lists[expected]))
        return expected;
    const auto found = std::ranges::find_if(lists, hasName);
    return found != lists.end() ? std::optional<std::size_t>(found - lists.begin()) : std::nullopt;
}

void RepairName(const SavedFile& file, int position)
{
    const auto list = file.lists[position].dictionary();
    // An entry that is not a dictionary cannot take a name and is left alone.
    if (list && CFStringIsEmpty(StringAt(*list, kNameKey))) {
        const String stem = Localized(u"ListEdit1M_ListNN", StringTable::Localizable);
        // Positions count from 0 but names from 1: position 0 gives a name ending in 01~, position
        // 9 one ending in 10~.
        list->set(kNameKey, stem + platform::format(u"%02d~", {position + 1}));
        file.write();
    }
}

FoliosetListEntry ReadEntry(const Value& list, PrintSession session)
{
    if (!list.dictionary())
        return {};
    return WithDefaultOptions({.name = StringAt(list, kNameKey),
                               .punchOption = StringAt(list, kPunchOptionKey),
                               .stapleOption = StringAt(list, kStapleOptionKey)},
                              session);
}

/// Gives each slot the name of the list at its position. A slot whose list has changed its place, unnoticed,
/// gets that list's options and rows as well, or it would print one list under another's name.
void FollowNames(FoliosetPluginContext& context, const Array& lists)
{
    for (std::size_t slot = 0; slot < kMaxLists; ++slot) {
        // Slots whose name still matches keep their options and rows in memory, even if the file
        // has others. A named slot with no list left at its position is emptied by the two reads
        // below.
        if (context.listTable.at(slot).name == StringAt(lists[slot], kNameKey))
            continue;
        context.listTable.at(slot) = ReadEntry(lists[slot], context.printSession);
        context.listRows.at(slot) = ReadStoredRows(lists[slot], context.listMax, context.printSession).rows;
    }
}

bool DeleteErrorListFileArgument(int position, PrintSession session)
{
    const SavedFile file(session);
    // The file has just been read again and may have fewer lists than when the caller took the
    // position.
    if (position >= file.shownCount())
        return false;
    file.lists.remove(position);
    return file.write();
}

/// The later lists move up, and the empty last slot with them.
void DeleteErrorListTableArgument(int position, FoliosetPluginContext& context)
{
    // shift_left returns the end of the moved range, which is the last slot, and that is reset.
    // Closing position 1 of A, B, C, D gives A, C, D and an empty slot. If position is the last
    // slot, nothing moves and it is just reset.
    const auto close = [position](auto& slots) {
        *std::shift_left(slots.begin() + position, slots.end(), 1) = {};
    };
    close(context.listTable);
    close(context.listRows);
}

/// Returns whether removing damaged lists has brought lists into view that were past the tenth.
bool LoadShownLists(FoliosetPluginContext& context)
{
    const SavedFile file(context.printSession);
    bool removed = false;
    // Runs from the back so that a removal does not shift the positions still to come: with lists
    // 1 and 3 damaged, 3 goes first and 1 is still in its place.
    for (int position = file.shownCount() - 1; position >= 0; --position) {
        StoredRows stored = ReadStoredRows(file.lists[position], context.listMax, file.session);
        context.listRows.at(position) = std::move(stored.rows);
        if (!stored.sound) {
            // Counts only removals that reached the file. If writing fails, the result stays false
            // and the caller's loop ends instead of meeting the same list again and again.
            removed |= DeleteErrorListFileArgument(position, file.session);
            DeleteErrorListTableArgument(position, context);
        }
    }
    // `file` was read before the removals, so this asks whether lists were hidden then. With 11
    // lists and one damaged, the eleventh has now moved into view.
    return removed && file.hasUnseenLists();
}

} // namespace

int ListCount(const FoliosetPluginContext& context)
{
    const auto named = [](const FoliosetListEntry& entry) { return entry.name.has_value(); };
    return static_cast<int>(std::ranges::count_if(context.listTable, named));
}

std::optional<int> FindListNamed(const FoliosetPluginContext& context, OptionalText name, Case letterCase)
{
    for (int slot = 0; slot < kMaxLists; ++slot) {
        if (CFStringEqualTo(context.listTable.at(slot).name, name, letterCase))
            return slot;
    }
    return std::nullopt;
}

Value ReadSavedLists(PrintSession session)
{
    return SavedFile(session).lists;
}

std::optional<String> MyMainBrowserLoadDataArgument(FoliosetPluginContext& context)
{
    const SavedFile file(context.printSession);
    // Slots beyond the file's lists must end up empty. The rows are not touched here and have to
    // be loaded afterwards.
    context.listTable = {};
    for (int position = 0; position < file.shownCount(); ++position) {
        // The name has to be repaired first, so that the entry read next already has it.
        RepairName(file, position);
        context.listTable.at(position) = ReadEntry(file.lists[position], file.session);
    }
    return StringAt(file.preferences, kChosenListKey);
}

void MyListEditBrowserLoadDataAllArgument(FoliosetPluginContext& context)
{
    // Lists that have come into view need table entries before their rows are read. The loop ends
    // because each repeat follows the removal of at least one list from the file.
    while (LoadShownLists(context))
        MyMainBrowserLoadDataArgument(context);
}

std::size_t MyListEditBrowserLoadDataArgument(FoliosetPluginContext& context)
{
    const SavedFile file(context.printSession);
    const auto position = FindList(file.lists, context.currentEntry().name, context.currentList);
    // If the file no longer has the list, the rows become an empty buffer, without even body rows.
    context.currentRows() =
        position ? ReadStoredRows(file.lists[*position], context.listMax, file.session).rows : RowBuffer();
    return context.currentRows().size();
}

platform::ItemID StoreEditedList(FoliosetPluginContext& context, const Dictionary& preferences,
                                 const String& name)
{
    if (!preferences.contains(kListsKey))
        preferences.set(kListsKey, Array());
    // Fails if the key holds something other than an array; nothing is stored and the context
    // stays as it was.
    const auto lists = ArrayAt(preferences, kListsKey);
    if (!lists)
        return 0;

    const Dictionary list;
    list.set(kNameKey, name);
    list.set(kPunchOptionKey, context.currentEntry().punchOption);
    list.set(kStapleOptionKey, context.currentEntry().stapleOption);
    WriteStoredRows(context.currentRows(), list);

    // The file still has the list under its old name, which is needed below to find the one to
    // replace.
    const auto oldName = std::exchange(context.editListName, name);
    platform::ItemID item = 0;
    if (!context.editExistingList) {
        lists->append(list);
        // Browser items count from 1, so the new size is the item of the list just appended: the
        // fourth list is item 4.
        item = static_cast<platform::ItemID>(lists->size());
    } else if (const auto position = FindList(*lists, oldName, context.currentList)) {
        lists->set(*position, list);
        item = static_cast<platform::ItemID>(*position + 1);
    }

    // Item 1 is slot 0. The slot must have its new name before FollowNames compares, or its entry
    // and rows would be replaced by a fresh read.
    if (std::cmp_equal(item, context.currentList + 1))
        context.currentEntry().name = name;
    FollowNames(context, *lists);
    return item;
}

bool MyBrowserSaveSortedList(const FoliosetPluginContext& context)
{
    const SavedFile file(context.printSession);
    if (!ArrayAt(file.preferences, kListsKey))
        return false;

    // Each list is taken out as it is placed: two of one name must not both become the first of them.
    const Array sorted;
    for (const FoliosetListEntry& entry : context.listTable) {
        if (const auto position = FindList(file.lists, entry.name, 0)) {
            sorted.append(file.lists[*position]);
            file.lists.remove(*position);
        }
    }
    // If no list of the table was found, nothing has been taken out and the file is not written,
    // yet the result is still true.
    if (!sorted.empty()) {
        for (const Value& unknown : file.lists)
            sorted.append(unknown);
        file.preferences.set(kListsKey, sorted);
        file.write();
    }
    return true;
}

bool DeleteSavedList(FoliosetPluginContext& context, int list)
{
    const SavedFile file(context.printSession);
    const auto position = FindList(file.lists, context.listTable.at(list).name, list);
    if (!position)
        return false;

    // Has to be asked before the removal: with 11 lists, 10 remain afterwards and the answer would
    // be false.
    const bool bringsListIntoView = file.hasUnseenLists();
    file.lists.remove(*position);
    file.write();
    DeleteErrorListTableArgument(list, context);
    // Closing the gap has left the last slot empty although the file has a list for it, so table
    // and rows are loaded again, in that order.
    if (bringsListIntoView) {
        MyMainBrowserLoadDataArgument(context);
        MyListEditBrowserLoadDataAllArgument(context);
    }
    return true;
}

} // namespace folioset
