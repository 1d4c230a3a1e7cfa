#pragma once

#include "platform/foundation/String.h"
#include "platform/toolbox/Graphics.h"

namespace platform {

enum class Display { Screen, Offscreen };

/// Starts the toolbox, once for the process; windows need it. False when there is no display.
bool startToolbox(Display);

/// Blocks, handling events, until `done` holds. It is asked after each event.
void runEventLoop(const std::function<bool()>& done);
/// Handles the events that are waiting, drawing included, and returns.
void handlePendingEvents();
/// Throws away the user's waiting input, after a very short sleep. Runs no idle task.
void dropPendingEvents();

/// Runs the task once, when the innermost event or modal loop that is not about to end has nothing else
/// to do. Tasks run in the order given; one that opens a modal loop lets the next run inside it.
void whenIdle(std::function<void()> task);

enum class Cursor { Arrow, Watch };
void setThemeCursor(Cursor);

/// The theme's colour of dialog text, or why there is none.
Result<Color> dialogTextColor(bool active);

/// What a paste would put in.
struct Scrap {
    std::optional<String> unicodeText;
};
/// None when there is no clipboard.
std::optional<Scrap> currentScrap();
void setScrapText(StringView);

} // namespace platform
