/*
 * Picks a random action for a window and returns it as a description with a closure that carries
 * it out later. The workable controls go into a list in which each stands as often as its weight,
 * one is drawn, and its kind decides whether text is edited, a title chosen, a row selected or a
 * click made. Now and then a key press or the close box takes its place. The dice are rolled while
 * choosing, and the closures capture the results by value, so the description tells what will be
 * done whenever the closure runs.
 */
#include "tests/rough/Moves.h"

#include "host/PrintDialog.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menu.h"
#include "platform/toolbox/Robot.h"
#include "tests/rough/Screen.h"

#include <algorithm>

namespace test {

using namespace platform;

namespace {

// clang-format off
const String kOddPages[] = {
    u"", u"0", u"1", u"3", u"5,1-3", u"9-7", u"2-2", u"1,1", u"1-9999", u"9999", u"10000", u"007", u"-", u",", u"1,",
    u"1--2", u"1-2-3", u"4294967297", u" 4 , 6", u"x", u"１２", u"3\n4", String(200, u'1'),
};
// Pairs that differ in case, a decomposed accent, control characters and an unpaired surrogate
// make comparing, escaping and converting of names meet their edge cases.
const String kOddNames[] = {
    u"", u" ", u"Twin", u"TWIN", u"List01", u"list02", u"Kept 1", u"<a> & \"b\"", u"%@ %d %s", u"Größe", u"GRÖSSE",
    u"e\u0301", u"表紙", u"\U0001F5A8", u"a\tb\nc", u"\x1", String(1, char16_t{0xD83D}), String(31, u'n'),
};
// Tab, Up and Down stand twice among the 18 entries, so an even draw gives each of them 2 in 18.
constexpr char16_t kKeys[] = {
    key::kReturn, key::kEnter, key::kEscape, key::kTab, key::kTab, key::kSpace, key::kBackspace, key::kDelete,
    key::kUp, key::kDown, key::kUp, key::kDown, key::kLeft, key::kRight, u'4', u'-', u',', u'q',
};
// clang-format on
constexpr StringView kShortcuts = u"acvxz.";

/// How often a control is picked, beside the others in its window.
constexpr int kUsualWeight = 4;
// The figures count only against each other: a window with just a Cancel button (1) and one
// unlisted control (4) has Cancel drawn one time in five.
constexpr std::pair<ControlID, int> kWeights[] = {
    {host::kCancelButton, 1},
    {host::kPrintButton, 2},
    {host::kPaneChooser, 10},
    {foliosetID(pane::kUpButton), 8},
    {foliosetID(pane::kDownButton), 8},
    {foliosetID(pane::kListBrowser), 10},
    {foliosetID(pane::kNewButton), 8},
    {foliosetID(pane::kEditButton), 12},
    {foliosetID(editor::kRowBrowser), 10},
    {foliosetID(editor::kAddButton), 12},
    {foliosetID(editor::kOKButton), 8},
    {foliosetID(editor::kCancelButton), 1},
};
// Beside five controls of the usual weight, 20 together, this one is drawn 60 times in 80.
constexpr int kPressingWeight = 60;

// Reads the control's present state, so the weight holds for one move and must be worked out anew
// for the next.
int weightOf(const Control& control)
{
    // A switch that is off or a page field that is empty. The ID is compared first, so text is
    // read from the page field alone.
    const bool barsTheWay = (control.id() == foliosetID(pane::kSwitch) && control.value() == 0)
                            || (control.id() == foliosetID(editor::kPageField) && textOf(control).empty());
    if (barsTheWay)
        return kPressingWeight;
    const auto* entry = std::ranges::find(kWeights, control.id(), &std::pair<ControlID, int>::first);
    return entry != std::end(kWeights) ? entry->second : kUsualWeight;
}

/// Each control that can be worked, as many times as its weight.
void collectTargets(const Control& control, std::vector<Control>& targets)
{
    // Returning here skips the children too, so nothing inside a hidden or disabled group is
    // drawn.
    if (!control.isShowing() || !control.isUsable())
        return;
    switch (control.kind()) {
    case ControlKind::CheckBox:
    case ControlKind::DataBrowser:
    case ControlKind::EditText:
    case ControlKind::PopupButton:
    case ControlKind::PushButton:
    case ControlKind::RadioButton:
    case ControlKind::Tabs: targets.insert(targets.end(), weightOf(control), control); break;
    default: break;
    }
    // Reached for each kind, also those that are no target themselves, since a plain container may
    // hold some that are.
    for (const Control& child : control.children())
        collectTargets(child, targets);
}

std::string inQuotes(StringView text)
{
    return '"' + toUtf8(text) + '"';
}

// One time in four an odd text, otherwise a plausible one: page ranges for the page field, a name
// for other fields.
String textFor(const Control& field, Dice& dice)
{
    const bool holdsPages = field.id() == foliosetID(editor::kPageField);
    if (dice.oneIn(4))
        return holdsPages ? dice.pick(kOddPages) : dice.pick(kOddNames);
    const int page = dice.between(1, 2000);
    const StringView patterns[] = {u"%d", u"%d-%d", u"%d,%d"};
    // The patterns use one or both numbers: page 12 with a roll of 3 gives "12", "12-15" or
    // "12,15".
    return format(holdsPages ? dice.pick(patterns) : u"Mine %d", {page, page + dice.between(1, 5)});
}

Move editText(const Control& field, Dice& dice)
{
    const String text = textFor(field, dice);
    // Three of the twelve results cut, paste or compose; the other nine type the text, unless it
    // holds a control character.
    switch (dice.below(12)) {
    case 0: return {"cut", [=] { robot::pressKey(u'a', key::kCommandModifier), robot::cutWithMouse(field); }};
    case 1: return {"paste " + inQuotes(text), [=] { setScrapText(text), robot::pasteWithMouse(field); }};
    case 2: return {"compose " + inQuotes(text), [=] { robot::click(field), robot::compose(text); }};
    default: break;
    }
    // Typed, a control character is a key that may do anything.
    if (std::ranges::any_of(text, [](char16_t character) { return character < u' '; }))
        return {"paste " + inQuotes(text), [=] { setScrapText(text), robot::pasteWithMouse(field); }};
    return {"type " + inQuotes(text), [=] { robot::replaceText(field, text); }};
}

Move chooseTitle(const Control& control, const String& title)
{
    return {"choose " + inQuotes(title), [=] { robot::choose(control, title); }};
}

// The kinds with a method of their own come first, then whatever has menu items or rows. A menu or
// list without items falls through to the click at the end, so an empty one never reaches a draw
// from nothing.
Move work(const Control& control, Dice& dice)
{
    const Menu menu(control);
    const DataBrowser list(control);
    if (control.kind() == ControlKind::EditText)
        return editText(control, dice);
    if (control.kind() == ControlKind::Tabs)
        return chooseTitle(control, dice.pick(control.data(tag::kTabTitles).value()));
    if (menu.itemCount() > 0)
        return chooseTitle(control, menu.itemTitle(dice.between(1, menu.itemCount())));
    if (list.itemCount() > 0) {
        // Rows count from 1, while the dice give 0 to one less than the item count.
        const std::size_t row = 1 + dice.below(list.itemCount());
        return {"select row " + std::to_string(row), [=] { robot::selectRow(control, row); }};
    }
    const int count = dice.oneIn(6) ? 2 : 1;
    return {(count == 1 ? "click " : "double-click ") + inQuotes(control.title()),
            [=] { robot::click(control, count); }};
}

Move pressKey(Dice& dice)
{
    // One press in four is a Command shortcut. Of the rest one in five has Shift, which makes 15
    // percent of the total and leaves 60 percent plain.
    const bool isShortcut = dice.oneIn(4);
    const char16_t character = isShortcut ? dice.pick(kShortcuts) : dice.pick(kKeys);
    const std::uint32_t modifiers = isShortcut      ? key::kCommandModifier
                                    : dice.oneIn(5) ? key::kShiftModifier
                                                    : 0;
    // The key is written as a number because Return, Escape and the like have no readable
    // character.
    return {toUtf8(format(u"press key %d with modifiers %d", {character, modifiers})),
            [=] { robot::pressKey(character, modifiers); }};
}

} // namespace

Move chooseMove(const Window& window, Dice& dice)
{
    std::vector<Control> targets;
    collectTargets(window.root(), targets);
    // The emptiness test keeps the draw below from an empty list, and lets the walk leave a window
    // that offers nothing to work.
    if (targets.empty() || dice.oneIn(80))
        return {"click the close box", [=] { robot::clickCloseBox(window); }};
    if (dice.oneIn(10))
        return pressKey(dice);

    const Control target = dice.pick(targets);
    Move move = work(target, dice);
    // The target is added here for control moves alone; a close box or key press returns earlier
    // and leaves it unset, which callers must expect.
    move.description += " at " + std::to_string(target.id().id);
    move.target = target;
    return move;
}

} // namespace test
