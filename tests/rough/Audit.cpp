/*
 * Checks each change to a preference file against the user's last step, and what dialogs show and
 * jobs print against that file. beforeMove notes in m_leave what the coming step may do. checkFile
 * then reads the file again, works out which lists were lost and gained, holds them against
 * m_leave and clears it. checkWindow and checkPrinted use the lists of that last reading, so they
 * belong after checkFile. An editor must have passed through checkWindow before beforeMove can
 * look up the name it opened with.
 */
#include "tests/rough/Audit.h"

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"
#include "platform/toolbox/Alert.h"
#include "tests/rough/Screen.h"

#include <algorithm>

namespace test {

using namespace platform;

namespace {

constexpr std::size_t kMostListsShown = 10;
constexpr std::size_t kHighestJobNumber = 32;
/// The entry of the plug-in's string table that holds that word. As in the plug-in, the key stands in for an
/// entry that is missing.
constexpr StringView kMadeNameKey = u"ListEdit1M_ListNN";

/// The word as the plug-in reads it from its bundle's string table.
String MadeNameWord(const host::Installation& installation, Journal& journal)
{
    const std::shared_ptr<Bundle> folioset = Bundle::open(installation.extensions / "Folioset.plugin");
    if (!folioset)
        journal.fail("the Folioset bundle is missing");
    return folioset->localizedString(kMadeNameKey, u"Localizable").value_or(String(kMadeNameKey));
}

// Each of `others` takes out at most one equal list, so twins are counted: {A, A, B} without {A}
// leaves {A, B}. The rest keep their order, which checkFile relies on.
std::vector<Value> without(std::vector<Value> lists, const std::vector<Value>& others)
{
    for (const Value& other : others) {
        if (const auto found = std::ranges::find(lists, other); found != lists.end())
            lists.erase(found);
    }
    return lists;
}

/// Whether the list is one of those shown, with the name that loading gives a list at its place when it has
/// none: the word, the place counted from 1 in two digits, and a tilde.
bool hasMadeName(const Value& list, const std::vector<Value>& lists, StringView word)
{
    for (std::size_t i = 0; i < std::min(lists.size(), kMostListsShown); ++i) {
        // Name and place must fit together: with the word "List " the second list, where i is 1,
        // must be "List 02~", and "List 07~" there is refused.
        if (lists[i] == list && nameOf(list) == String(word) + format(u"%02d~", {static_cast<int>(i + 1)}))
            return true;
    }
    return false;
}

bool isSameButForName(const Value& one, const Value& other)
{
    const auto rest = [](const Value& list) {
        Dictionary::Entries entries;
        for (const auto& [key, value] : list.dictionary().value_or(Dictionary())) {
            if (key != u"FL-Name")
                entries.emplace(key, value);
        }
        return entries;
    };
    return rest(one) == rest(other);
}

/// Takes out of both each list without a name that has come back with the same rows under a made name, and
/// returns the names made. The lists gained are among `lists`.
std::vector<String> takeOutNamed(std::vector<Value>& lost, std::vector<Value>& gained,
                                 const std::vector<Value>& lists, StringView word)
{
    std::vector<String> named;
    for (auto list = lost.begin(); list != lost.end();) {
        const auto twin = std::ranges::find_if(gained, [&](const Value& other) {
            return list->dictionary() && nameOf(*list).empty() && hasMadeName(other, lists, word)
                   && isSameButForName(*list, other);
        });
        if (twin == gained.end()) {
            ++list;
            continue;
        }
        // A twin serves one lost list only, so two nameless lists with the same rows need two made
        // names. The name is taken first, as the erase destroys the twin.
        named.push_back(nameOf(*twin));
        gained.erase(twin);
        list = lost.erase(list);
    }
    return named;
}

std::string inOneLine(const Rows& rows)
{
    std::string line;
    for (const std::string& row : rows)
        line += '{' + row + '}';
    return line;
}

} // namespace

// The members are set up in the order of their declaration: read needs m_file, and m_damaged needs
// the lists just read. MadeNameWord gets the parameter because m_journal is not bound yet.
Audit::Audit(String file, const Array& sound, Scope scope, const host::Installation& installation,
             Journal& journal)
    : m_file(std::move(file))
    , m_scope(scope)
    , m_madeNameWord(MadeNameWord(installation, journal))
    , m_journal(journal)
    , m_lists(read())
    , m_damaged(without(m_lists, {sound.begin(), sound.end()}))
{
}

Audit::Lists Audit::read() const
{
    const Value file = parsePropertyList(readFile(m_file).value_or(""));
    const Array lists = file.dictionary().value_or(Dictionary())[u"FL-Array"].array().value_or(Array());
    return {lists.begin(), lists.end()};
}

std::optional<Dictionary> Audit::find(StringView name) const
{
    const auto found = std::ranges::find(m_lists, name, nameOf);
    return found != m_lists.end() ? found->dictionary() : std::nullopt;
}

void Audit::expectEqual(const std::string& what, const Rows& found, const Rows& expected)
{
    if (found != expected)
        m_journal.fail(what + ": " + inOneLine(found) + " in place of " + inOneLine(expected));
}

void Audit::beforeMove(const Window& window, const Control& target, const PrintJob& job)
{
    // With no target a key may work any of these buttons that the window has, so each is allowed
    // for; with a target only that control counts.
    const auto mayHit = [&](const Control& button) { return button && (!target || target == button); };
    m_leave.toReorder =
        mayHit(controlOf(window, pane::kUpButton)) || mayHit(controlOf(window, pane::kDownButton));
    if (mayHit(window.findControl({kAlertSignature, kAlertOK})))
        m_leave.question = textOf(window.findControl(kAlertMessage));
    if (mayHit(controlOf(window, editor::kOKButton))) {
        // Holding the window lets checkLost and checkGained ask later whether it has closed, which
        // they require before they accept an edit.
        m_leave.editor = window;
        m_leave.pressedOK = static_cast<bool>(target);
        m_leave.oldName = std::ranges::find(m_editors, window, &std::pair<Window, String>::first)->second;
        m_leave.newName = textOf(controlOf(window, editor::kNameField));
        if (m_scope.contents)
            m_leave.rows = shownRows(window);
        m_leave.ppd = &job.ppd();
    }
}

bool Audit::checkFile()
{
    const Lists before = std::exchange(m_lists, read());
    // Going from {A, B} to {A, C} loses B and gains C, so an edited list appears on both sides.
    // Damaged lists may vanish uncounted.
    const Lists lost = without(without(before, m_lists), m_damaged);
    const Lists gained = without(m_lists, before);
    // A list saved without a name is given one when the lists are next loaded, as if it had been renamed.
    Lists lostForGood = lost;
    // `lost` and `gained` stay whole for the order check below, which must set aside the lists
    // named on loading as well.
    Lists gainedForGood = gained;
    for (const String& name : takeOutNamed(lostForGood, gainedForGood, m_lists, m_madeNameWord)) {
        m_madeNames.push_back(name);
        m_journal.tally("lists named on loading");
    }
    checkLost(lostForGood);
    checkGained(gainedForGood);

    // Two dialogs can make the very same list, and of such twins either may be the one that came or went.
    const auto reversed = [](const Lists& lists) { return Lists(lists.rbegin(), lists.rend()); };
    // What is left of both readings must be in the same sequence. `without` takes the first of two
    // twins, so from {A, B, A} to {A, B} the loss of A leaves {B, A} against {A, B}; backwards it
    // leaves {B, A} on both sides.
    const bool keptOrder = without(before, lost) == without(m_lists, gained)
                           || without(reversed(before), lost) == without(reversed(m_lists), gained);
    // A damaged list that has vanished is missing from `lost` and would pass for a change of
    // order, so none is reported while such lists are known.
    if (!keptOrder && m_damaged.empty()) {
        if (!m_leave.toReorder)
            m_journal.fail("the lists have changed their order unasked");
        m_journal.tally("lists moved");
    }
    if (m_lists != before)
        m_chosen.clear();
    m_answeredAlert = std::exchange(m_leave, {}).question.has_value();
    return m_lists != before;
}

void Audit::checkLost(const Lists& lost)
{
    for (const Value& list : lost) {
        const String name = nameOf(list);
        const bool isDeleted = m_leave.question && m_leave.question->find(name) != String::npos;
        const bool isEdited = m_leave.oldName && !m_leave.editor && equalIgnoringCase(*m_leave.oldName, name);
        // One move can account for one lost list at most, either named in the alert's question or
        // opened in an editor that has since closed.
        if (lost.size() > 1 || !(isDeleted || isEdited))
            m_journal.fail("the list \"" + toUtf8(name) + "\" is gone or changed unasked");
        m_journal.tally(isDeleted ? "lists deleted" : "lists edited");
    }
}

void Audit::checkGained(const Lists& gained)
{
    const bool editorHasClosed = m_leave.oldName && !m_leave.editor;
    // Without a closed editor, or with several new lists, a gain is accepted only while damaged
    // lists are known. The new ones then count as damaged too.
    if (!editorHasClosed || gained.size() > 1) {
        if (!gained.empty() && m_damaged.empty())
            m_journal.fail("the list \"" + toUtf8(nameOf(gained.front())) + "\" has been saved unasked");
        m_damaged.insert(m_damaged.end(), gained.begin(), gained.end());
        return;
    }
    // A key or the close box may have cancelled the editor. After a press of OK the check goes on,
    // as saving an unchanged list gains nothing.
    if (gained.empty() && !m_leave.pressedOK)
        return;

    m_journal.tally("lists saved");
    if (!m_scope.contents)
        return;
    const std::optional<Dictionary> saved = find(m_leave.newName);
    if (!saved)
        m_journal.fail("the list \"" + toUtf8(m_leave.newName) + "\" has not been saved");
    expectEqual("the saved rows", rowsToShow(*saved, *m_leave.ppd), m_leave.rows);
}

void Audit::checkWindow(const Window& window, const PrintJob& job)
{
    if (m_scope.names && controlOf(window, pane::kListBrowser).isShowing())
        checkPane(window, job);

    std::erase_if(m_editors, [](const auto& editor) { return !editor.first; });
    // An editor is compared with the file only when first seen, as the user may have altered its
    // rows by the next call.
    if (isEditor(window) && std::ranges::count(m_editors, window, &std::pair<Window, String>::first) == 0)
        checkOpenedEditor(window, job);
}

void Audit::checkPane(const Window& window, const PrintJob& job)
{
    const DataBrowser browser(controlOf(window, pane::kListBrowser));
    const auto nameAt = [&](ItemID item) { return browser.cell(item, "name"_cc).text.value_or(u""); };
    Rows shown;
    for (const ItemID item : browser.items())
        shown.push_back(toUtf8(nameAt(item)));
    Rows saved;
    bool isBehind = false;
    for (std::size_t i = 0; i < std::min(m_lists.size(), kMostListsShown); ++i) {
        const String name = nameOf(m_lists[i]);
        // The other dialog may have loaded and named the lists after this one was activated.
        const bool showsUnnamed =
            i < shown.size() && shown[i].empty() && std::ranges::count(m_madeNames, name) > 0;
        // Such a pane has not loaded the lists again, so its blank entry is expected and its
        // choice is not recorded below.
        isBehind |= showsUnnamed;
        saved.push_back(showsUnnamed ? std::string() : toUtf8(name));
    }
    expectEqual("the lists shown", shown, saved);

    // Which list such a dialog prints is known only once it has loaded the lists again.
    const bool isInForce = controlOf(window, pane::kSwitch).value() != 0 && browser.selection() != 0;
    // Each session keeps one choice at most. For a pane that is behind, the old one goes and none
    // replaces it, so checkPrinted skips that comparison.
    std::erase_if(m_chosen, [&](const Choice& choice) { return choice.session == job.session(); });
    if (!isBehind)
        m_chosen.push_back({job.session(), isInForce ? nameAt(browser.selection()) : u""});
}

void Audit::checkOpenedEditor(const Window& window, const PrintJob& job)
{
    const String name = textOf(controlOf(window, editor::kNameField));
    // This comes before the return below because beforeMove needs the entry whatever the scope.
    m_editors.emplace_back(window, name);
    const std::optional<Dictionary> list = find(name);
    if (!m_scope.contents)
        return;
    expectEqual("the rows shown", shownRows(window), list ? rowsToShow(*list, job.ppd()) : Rows());

    // Only a body setting of "False" is checked: with StapleSet at "False", the staple summary
    // must show the PPD's text for the list's own FL-StapleOfDlg.
    const auto checkOption = [&](std::int32_t summary, StringView bodyIsSet, StringView option,
                                 StringView key) {
        if (list && job.ppdDictionary()[bodyIsSet] == u"False") {
            expectEqual("the option shown", {toUtf8(textOf(controlOf(window, summary)))},
                        {toUtf8(titleOf(job.ppd(), option, (*list)[key]))});
        }
    };
    checkOption(editor::kStapleSummary, u"StapleSet", u"FL-StapleOption", u"FL-StapleOfDlg");
    checkOption(editor::kPunchSummary, u"PunchSet", u"FL-PunchOption", u"FL-PunchOfDlg");
}

void Audit::checkPrinted(const PrintJob& job)
{
    if (!m_scope.contents)
        return;
    const Dictionary keys = job.ppdDictionary();
    const String name = keys[u"FoliosetListName"].string().value_or(u"");
    const bool usesList = keys[u"FoliosetSetting"] == u"True" && !name.empty();
    if (const auto chosen = std::ranges::find(m_chosen, job.session(), &Choice::session);
        chosen != m_chosen.end())
        expectEqual("the list printed", {toUtf8(usesList ? name : u"")}, {toUtf8(chosen->name)});

    // The covers are numbered while the switch is on, even if no list is selected.
    std::size_t numbers = keys[u"FoliosetSetting"] == u"True" ? coverCount(keys) : 0;
    if (usesList) {
        const std::optional<Dictionary> list = find(name);
        if (!list)
            m_journal.fail("the job names the list \"" + toUtf8(name) + "\", which is not saved");
        const Rows rows = rowsToPrint(*list, keys);
        expectEqual("the rows printed", printedRows(keys, rows.size()), rows);
        numbers += rows.size();
        m_journal.tally("jobs checked against their list");
    }

    // A row is left out only after a warning.
    for (std::size_t number = 1; number <= kHighestJobNumber; ++number) {
        const String key = jobKey(u"FL-Enable", number);
        // One cover and two rows make `numbers` 3, so keys 1 to 3 must be "true" and 4 to 32
        // "false"; an absent key fits neither. After an answered alert only keys 4 to 32 are
        // checked.
        if (number > numbers || !m_answeredAlert) {
            expectEqual(toUtf8(key), {toUtf8(keys[key].string().value_or(u""))},
                        {number <= numbers ? "true" : "false"});
        }
    }
}

} // namespace test
