/*
 * Reads the front window back as plain text for the steps of a scenario. A lookup walks the
 * window's tree of controls for an id, and shownText turns the control found into one line
 * according to its kind, building lists cell by cell and row by row. Alerts are read through the
 * same path, by the ids of their message and explanation. Nothing is cached, so each call sees the
 * window in front at that moment.
 */
#include "host/scenario/Screen.h"

#include "host/Error.h"
#include "host/scenario/Words.h"
#include "platform/toolbox/Alert.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/DataBrowser.h"

#include <algorithm>

namespace host {

using namespace platform;

namespace {

/// Visible branches come first, so that a hidden control of the open pane goes before its twin in another.
void collectControls(const Control& control, ControlID id, std::vector<Control>& found)
{
    // A parent is recorded before its descendants, and the search goes on below a match, since an
    // id may occur more than once.
    if (control.id() == id)
        found.push_back(control);
    std::vector<Control> children = control.children();
    std::stable_partition(children.begin(), children.end(), std::mem_fn(&Control::isVisible));
    for (const Control& child : children)
        collectControls(child, id, found);
}

// Line breaks become spaces before trimming, so a trailing break leaves nothing behind.
std::string oneLine(StringView text)
{
    std::string line = toUtf8(text);
    std::ranges::replace(line, '\n', ' ');
    return std::string(trimmed(line));
}

// The separator goes only between two pieces that hold something: "a" and "" give "a", with no
// dangling separator.
void appendPiece(std::string& line, std::string_view separator, std::string_view piece)
{
    if (!line.empty() && !piece.empty())
        line += separator;
    line += piece;
}

std::string rowText(const DataBrowser& list, ItemID item)
{
    std::string row;
    for (const FourCC property : list.properties()) {
        // A column of zero width is invisible to a person, so its text stays out of the row.
        if (list.column(property)->width == 0)
            continue;
        const ItemData cell = list.cell(item, property);
        // An icon is told as an asterisk before the cell's text. A cell with an icon and "Draft",
        // then one with "on", give "* Draft | on".
        std::string text = cell.icon ? "*" : "";
        appendPiece(text, " ", oneLine(cell.text.value_or(u"")));
        appendPiece(row, " | ", text);
    }
    return row;
}

std::string listText(const DataBrowser& list)
{
    std::string rows;
    for (const ItemID item : list.items())
        appendPiece(rows, "; ", rowText(list, item));
    return rows;
}

String chosenTitle(const std::vector<String>& titles, std::int32_t value)
{
    // Control values count from 1, so value 2 picks titles[1]. Value 0, for no choice, wraps to a
    // huge index and fails the bounds check below, which gives an empty title.
    const auto index = static_cast<std::size_t>(value - 1);
    return index < titles.size() ? titles[index] : String();
}

std::vector<String> buttonTitles(const Control& group)
{
    std::vector<String> titles;
    for (const Control& button : group.children())
        titles.push_back(button.title());
    return titles;
}

} // namespace

Control findInFrontWindow(ControlID id)
{
    const Window window = frontWindow();
    if (!window)
        throw Error("no window is open");
    std::vector<Control> found;
    collectControls(window.root(), id, found);
    // An alert in front is the likelier cause of a missing control, so its text is reported before
    // the window's title.
    if (found.empty()) {
        const std::optional<std::string> alert = alertText();
        throw Error(alert ? "an alert is up: " + inQuotes(*alert)
                          : "the window " + inQuotes(toUtf8(window.title())) + " has no such control");
    }
    // When none of the matches is showing, the first is still returned, so that callers can report
    // or expect a hidden control.
    const auto showing = std::ranges::find_if(found, &Control::isShowing);
    return showing != found.end() ? *showing : found.front();
}

std::string shownText(const Control& control)
{
    switch (control.kind()) {
    case ControlKind::EditText:
    case ControlKind::StaticText: return oneLine(control.data(tag::kText).value_or(u""));
    case ControlKind::PopupButton: return oneLine(Menu(control).itemTitle(control.value()));
    case ControlKind::RadioGroup: return oneLine(chosenTitle(buttonTitles(control), control.value()));
    case ControlKind::Tabs:
        return oneLine(chosenTitle(control.data(tag::kTabTitles).value(), control.value()));
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: return control.value() != 0 ? "on" : "off";
    case ControlKind::DataBrowser: return listText(DataBrowser(control));
    default: return oneLine(control.title());
    }
}

std::optional<std::string> alertText()
{
    const Window window = frontWindow();
    const Control message = window.findControl(kAlertMessage);
    if (!message)
        return std::nullopt;
    std::string text = shownText(message);
    // An empty explanation adds no trailing space.
    appendPiece(text, " ", shownText(window.findControl(kAlertExplanation)));
    return text;
}

} // namespace host
