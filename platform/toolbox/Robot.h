#pragma once

#include "platform/toolbox/DataBrowser.h"
#include "platform/toolbox/Window.h"

#include <filesystem>

// Works the windows as a person would, through real mouse, key and input-method events. An action returns
// when all that it set off is over, so one that opens a modal window returns when that has closed: queue
// what is to happen in there with whenIdle() first. Each gives false, having done nothing, when a person
// could not do it: the control is hidden, disabled or behind a modal window, or there is no such choice.

namespace platform::robot {

/// One click; a count of 2 makes it the second of a double click.
bool click(const Control&, int clickCount = 1);
/// Presses one of the two little arrows, or a tab.
bool clickPart(const Control&, ControlPart);
/// Picks a popup's item, a radio group's button or a tab by its title.
bool choose(const Control&, StringView title);
/// Clicks a list's row, counted from 1 in the order shown.
bool selectRow(const Control&, std::size_t row);

/// Clicks into the field, selects its text and types over it, key by key. The empty text deletes it.
bool replaceText(const Control& field, StringView text);
/// Types at the keyboard focus of the front window.
bool type(StringView text);
/// Presses and releases one key (see Events.h) in the front window.
bool pressKey(char16_t character, std::uint32_t modifiers = 0);
/// Commits text from an input method at the keyboard focus of the front window.
bool compose(StringView text);
/// The field's context menu.
bool pasteWithMouse(const Control& field);
bool cutWithMouse(const Control& field);

/// Turns to the window, from another one or from another program: it is activated in either case.
bool activate(const Window&);
bool clickCloseBox(const Window&);

/// The window's content as it is on the screen.
std::optional<Image> grab(const Window&);
bool saveScreenshot(const Window&, const std::filesystem::path& pngFile);
/// The showing controls whose title or text does not fit their bounds.
std::vector<Control> clippedControls(const Window&);

} // namespace platform::robot
