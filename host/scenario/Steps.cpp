/*
 * Carries out one line of a scenario: its leading words are matched against a table of steps, and
 * the function found there reads its own arguments from what is left. Action steps look a control
 * up in the front window, check that a person could use it and drive it through the robot; the
 * `expect` steps compare the screen or the job's ticket with the line. Every failed check throws
 * Error, which ends the step at once. An alert that is up stops those steps that the table marks
 * as unable to work beneath it.
 */
#include "host/scenario/Steps.h"

#include "host/Error.h"
#include "host/scenario/Screen.h"
#include "host/scenario/Words.h"
#include "platform/toolbox/Alert.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menu.h"
#include "platform/toolbox/Robot.h"

#include <algorithm>

namespace host {

using namespace platform;

namespace {

// The message is an argument, so it is built even when the condition holds. Whatever it reads must
// be valid in both cases, which is why expectAlert checks that there is a text before a second
// call quotes it.
void require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw Error(otherwise);
}

// Hands the control back so that the check can wrap a lookup. The hidden case is tested first and
// so names the failure when both apply.
Control reachable(const Control& control)
{
    require(control.isShowing(), "the control is hidden");
    require(control.isUsable(), "the control is disabled");
    return control;
}

/// The control that the rest of the line names.
Control onlyControl(Words& words)
{
    const ControlID id = words.controlID();
    words.expectEnd();
    return findInFrontWindow(id);
}

// Buttons of the dialog, of alerts and of other windows are all pressed through here, so they
// share the same checks.
void press(const Control& control)
{
    require(robot::click(reachable(control)), "a modal window is in the way");
}

void pane(Words& words, const PrintDialog& dialog)
{
    require(dialog.choosePane(words.rest()), "the pane is not there to be chosen");
}

void click(Words& words, const PrintDialog&)
{
    press(onlyControl(words));
}

void choose(Words& words, const PrintDialog&)
{
    // The id has to be read before rest(), which takes everything left on the line. Titles may
    // therefore contain spaces and need no quotes.
    const Control control = reachable(findInFrontWindow(words.controlID()));
    require(robot::choose(control, fromUtf8(words.rest())), "the choice is missing or disabled");
}

void type(Words& words, const PrintDialog&)
{
    const Control field = reachable(findInFrontWindow(words.controlID()));
    require(robot::replaceText(field, fromUtf8(words.rest())), "the control takes no text");
}

void select(Words& words, const PrintDialog&)
{
    const Control list = reachable(findInFrontWindow(words.controlID()));
    const std::int32_t row = words.number("the row");
    words.expectEnd();
    // Rows count from 1. The test for a positive row comes first, so the robot is not asked for
    // row 0 or a negative one.
    require(row > 0 && robot::selectRow(list, row), "there is no such row");
}

void pressKey(Words& words, const PrintDialog&)
{
    static const std::map<std::string_view, char16_t> keys{
        {"Return", key::kReturn},       {"Enter", key::kEnter},   {"Esc", key::kEscape},
        {"Escape", key::kEscape},       {"Tab", key::kTab},       {"Space", key::kSpace},
        {"Backspace", key::kBackspace}, {"Delete", key::kDelete}, {"Left", key::kLeft},
        {"Right", key::kRight},         {"Up", key::kUp},         {"Down", key::kDown},
    };
    const auto key = keys.find(words.word("the key"));
    words.expectEnd();
    // This check must come before the key is used, because an unknown name leaves the iterator at
    // the end of the map.
    require(key != keys.end(), "there is no such key");
    require(robot::pressKey(key->second), "no window is open");
}

// The button is a template argument, so each instance has the plain signature that the table of
// steps stores.
template <AlertItem item>
void answerAlert(Words& words, const PrintDialog&)
{
    words.expectEnd();
    require(alertText().has_value(), "no alert is up");
    // Alert buttons share one signature and differ in the item number, which serves as the id.
    const Control button = frontWindow().findControl({kAlertSignature, item});
    require(bool(button), "the alert has no such button");
    press(button);
}

template <const ControlID& button>
void leaveDialog(Words& words, const PrintDialog& dialog)
{
    words.expectEnd();
    // Once the dialog has an outcome, its buttons no longer count as a way to leave it, and the
    // step fails before it looks for one.
    require(dialog.outcome() == PrintDialog::Outcome::Pending, "the dialog has closed");
    // The button is sought in the dialog's own window rather than in the front one, so another
    // window in front is not searched by mistake.
    press(dialog.window().findControl(button));
}

void screenshot(Words& words, const PrintDialog&)
{
    require(bool(frontWindow()), "no window is open");
    require(robot::saveScreenshot(frontWindow(), words.rest()), "the file cannot be written");
}

// A value that is not a string reads as empty text.
std::string ticketText(const Value& value)
{
    return toUtf8(value.string().value_or(u""));
}

void expectTicket(Words& words, const PrintDialog& dialog)
{
    const Value value = dialog.job().ppdDictionary()[fromUtf8(words.word("the key"))];
    require(bool(value), "the ticket has no such key");
    // The comparison is exact and covers the whole rest of the line, inner spaces included.
    require(ticketText(value) == words.rest(), "the ticket has " + inQuotes(ticketText(value)));
}

void expectNoTicket(Words& words, const PrintDialog& dialog)
{
    const Value value = dialog.job().ppdDictionary()[fromUtf8(words.word("the key"))];
    words.expectEnd();
    require(!value, "the ticket has " + inQuotes(ticketText(value)));
}

void expectText(Words& words, const PrintDialog&)
{
    // There is no reachable() here: a disabled or hidden control can still be read.
    const std::string text = shownText(findInFrontWindow(words.controlID()));
    require(text == words.rest(), "the control shows " + inQuotes(text));
}

/// Whether the popup's item or the radio group's button of that title is enabled, whatever its control is.
bool isItemEnabled(const Control& control, StringView title)
{
    if (const Menu menu(control); menu) {
        for (int item = 1; item <= menu.itemCount(); ++item) {
            // Separators are skipped, so their titles cannot match. Item 0 stands for the menu as
            // a whole; when it is disabled, none of its items counts as enabled. Of several items
            // with the same title, the first decides.
            if (!menu.isSeparator(item) && menu.itemTitle(item) == title)
                return menu.isItemEnabled(0) && menu.isItemEnabled(item);
        }
    } else if (control.kind() == ControlKind::RadioGroup) {
        for (const Control& button : control.children()) {
            if (button.title() == title)
                return button.isEnabled();
        }
    } else {
        throw Error("the control has no items");
    }
    throw Error("there is no such item");
}

template <bool enabled>
void expectEnabled(Words& words, const PrintDialog&)
{
    const Control control = findInFrontWindow(words.controlID());
    // Without a title the step is about the control itself; with one it is about an item in it.
    if (words.atEnd()) {
        require(control.isUsable() == enabled, enabled ? "it is disabled" : "it is enabled");
        return;
    }
    const bool itemEnabled = isItemEnabled(control, fromUtf8(words.rest()));
    if (enabled) {
        // An enabled item needs both itself and its control to be enabled, and each failure has
        // its own message. For a disabled item either one suffices, so an enabled item in a
        // disabled popup passes `expect disabled`.
        require(itemEnabled, "the item is disabled");
        require(control.isUsable(), "the item is enabled, but the control is disabled");
    } else {
        require(!itemEnabled || !control.isUsable(), "it is enabled");
    }
}

/// Tries the choice as `choose` does, and expects it to change nothing.
void expectRefused(Words& words, const PrintDialog& dialog)
{
    const Control control = reachable(findInFrontWindow(words.controlID()));
    const String title = fromUtf8(words.rest());
    // Called for its exception alone. Without it a misspelt title would be refused as well, and
    // the step would pass for the wrong reason.
    isItemEnabled(control, title); // that there is such an item
    const std::string shown = shownText(control);
    // The copy is deep so that a change made inside the job's dictionary cannot reach the value it
    // is compared with later.
    const Value ticket = Value(dialog.job().ppdDictionary()).deepCopy();
    // The robot's refusal is not enough: the text shown and the ticket must also be as they were
    // before the attempt.
    require(!robot::choose(control, title), "it was chosen");
    require(shownText(control) == shown, "the control shows " + inQuotes(shownText(control)) + " now");
    require(Value(dialog.job().ppdDictionary()) == ticket, "the ticket has changed");
}

template <bool visible>
void expectVisible(Words& words, const PrintDialog&)
{
    // The lookup prefers a control that is showing, so `expect hidden` passes only when no control
    // of that id shows. An id that the window lacks is an error for both forms.
    require(onlyControl(words).isShowing() == visible, visible ? "it is hidden" : "it is visible");
}

void expectAlert(Words& words, const PrintDialog&)
{
    const std::optional<std::string> text = alertText();
    require(text.has_value(), "no alert is up");
    // Part of the alert's text is enough. With nothing after the step's name, any alert passes.
    require(text->find(words.rest()) != std::string::npos, "the alert says " + inQuotes(*text));
}

// Fails stops the step with the alert's text before it runs; Works lets it run with the alert up.
enum class WithAlertUp { Fails, Works };

struct Step {
    std::string_view name;
    void (*perform)(Words&, const PrintDialog&);
    WithAlertUp withAlertUp;
};

// Names are matched word by word and none is the beginning of another, so the order of the entries
// does not affect which step is found.
constexpr Step kSteps[] = {
    {"pane", pane, WithAlertUp::Fails},
    {"click", click, WithAlertUp::Fails},
    {"choose", choose, WithAlertUp::Fails},
    {"type", type, WithAlertUp::Fails},
    {"select", select, WithAlertUp::Fails},
    {"key", pressKey, WithAlertUp::Fails},
    {"print", leaveDialog<kPrintButton>, WithAlertUp::Fails},
    {"cancel", leaveDialog<kCancelButton>, WithAlertUp::Fails},
    {"alert ok", answerAlert<kAlertOK>, WithAlertUp::Works},
    {"alert cancel", answerAlert<kAlertCancel>, WithAlertUp::Works},
    {"screenshot", screenshot, WithAlertUp::Works},
    {"expect ticket", expectTicket, WithAlertUp::Works},
    {"expect no-ticket", expectNoTicket, WithAlertUp::Works},
    {"expect text", expectText, WithAlertUp::Works},
    {"expect enabled", expectEnabled<true>, WithAlertUp::Works},
    {"expect disabled", expectEnabled<false>, WithAlertUp::Works},
    {"expect refused", expectRefused, WithAlertUp::Fails},
    {"expect visible", expectVisible<true>, WithAlertUp::Works},
    {"expect hidden", expectVisible<false>, WithAlertUp::Works},
    {"expect alert", expectAlert, WithAlertUp::Works},
};

} // namespace

void performStep(std::string_view line, const PrintDialog& dialog)
{
    Words words(line);
    // A name that does not match leaves the words untouched for the next entry. The one that
    // matches is consumed, and the step's arguments come next.
    const Step* step = std::ranges::find_if(kSteps, [&](const Step& each) { return words.take(each.name); });
    require(step != std::end(kSteps), "there is no such step");
    if (const auto alert = alertText(); alert && step->withAlertUp == WithAlertUp::Fails)
        throw Error("nobody answered the alert " + inQuotes(*alert));
    step->perform(words, dialog);
}

} // namespace host
