/*
 * Turns the extensions' summaries into rows of a list with a title and a value column. A call
 * flattens them into one vector, a title line first and then that extension's indented lines, and
 * the list draws its cells from that snapshot through a callback. Later changes in the extensions
 * show only after another call.
 */
#include "host/Summary.h"

#include "platform/toolbox/DataBrowser.h"

namespace host {

using namespace platform;

namespace {

constexpr FourCC kTitleColumn = "titl"_cc;
constexpr StringView kIndent = u"    ";

std::vector<SummaryLine> collectLines(std::span<Extension* const> extensions)
{
    std::vector<SummaryLine> lines;
    for (Extension* extension : extensions) {
        lines.push_back({extension->title(), {}});
        for (const SummaryLine& line : extension->summary())
            lines.push_back({String(kIndent) + line.title, line.value});
    }
    return lines;
}

} // namespace

void fillSummary(const Control& list, std::span<Extension* const> extensions)
{
    const std::vector<SummaryLine> lines = collectLines(extensions);
    // The callback outlives this function, so it captures its own copy of the lines.
    const auto itemData = [lines](const DataBrowser&, ItemID item, FourCC column, ItemData& cell, bool) {
        // Item ids count from 1: item 1 is lines[0].
        const SummaryLine& line = lines[item - 1];
        cell.text = column == kTitleColumn ? line.title : line.value;
        return kNoError;
    };

    const DataBrowser browser(list);
    browser.removeAllItems();
    browser.setCallbacks({.itemData = itemData});
    browser.addNumberedItems(lines.size());
}

} // namespace host
