#pragma once

#include "platform/foundation/Value.h"
#include "platform/printing/Ppd.h"
#include "platform/toolbox/Window.h"
#include "tests/rough/Dice.h"

// One list in its three forms: saved, shown in the editor, and as job keys. None of this uses the plug-in's
// own readers and writers, which are what is being checked.

namespace test {

/// One line for each exception row. They are sorted, as loading a list changes the order of its rows.
using Rows = std::vector<std::string>;

/// A list as the editor would save it on a printer with every unit.
platform::Dictionary makeList(platform::StringView name, int rowCount, Dice&);

platform::String nameOf(const platform::Value& list);
/// The text by which the PPD shows a choice.
platform::String titleOf(ppd_file_t&, platform::StringView option, const platform::Value& choice);

/// What the editor should show of a saved list, and what it does.
Rows rowsToShow(const platform::Dictionary& list, ppd_file_t&);
Rows shownRows(const platform::Window& editor);

/// What the filter should be told of a saved list in a job with those settings, and what it is.
Rows rowsToPrint(const platform::Dictionary& list, const platform::Dictionary& job);
Rows printedRows(const platform::Dictionary& job, std::size_t count);
/// How many numbers the job's covers take.
std::size_t coverCount(const platform::Dictionary& job);
platform::String jobKey(platform::StringView item, std::size_t number);

} // namespace test
