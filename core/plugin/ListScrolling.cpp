/*
 * Turns arrow keys into scroll positions for the two tray lists. PDECoreDataBrowserKeybordEvent
 * computes the furthest position from the browser's metrics, moves one axis by a step and redraws;
 * IsTrayList lets the caller check beforehand that the focused control is such a list.
 */
#include "core/plugin/ListScrolling.h"

#include "platform/toolbox/Events.h"

#include <algorithm>

namespace core {

namespace {

using platform::DataBrowser;

constexpr int kStep = 11;
constexpr int kEndMargin = 6;

DataBrowser::ScrollPosition ScrollEnd(const DataBrowser& browser, const DataBrowser::Metrics& metrics)
{
    const platform::Rect bounds = browser.control().bounds();
    const int rowsHeight = static_cast<std::uint16_t>(metrics.rowHeight * browser.itemCount());
    // With 30 rows of 20, a height of 200, a header of 17 and a bottom inset of 15, top is 600 -
    // 200 + 17 + 15 + 6 = 438.
    return {
        .top =
            rowsHeight - bounds.height() + metrics.headerHeight + metrics.scrollBarInset.bottom + kEndMargin,
        .left = metrics.columnWidth - bounds.width() + metrics.scrollBarInset.right + kEndMargin,
    };
}

} // namespace

bool IsTrayList(const Control& control)
{
    const std::int32_t id = control.id().id;
    return control.kind() == ControlKind::DataBrowser
           && (id == kFoliosetTrayListID || id == kCoverTrayListID);
}

int ScrolledBack(int position)
{
    const int next = position - kStep;
    if (next < 0)
        return position;
    // From 30 the steps lead to 19 and then straight to 0, as 8 would be less than a step from the
    // edge.
    return next < kStep ? 0 : next;
}

int ScrolledForward(int position, int end)
{
    // With an end of 438, 430 goes to 438 and not to 441.
    return position < end ? std::min(position + kStep, end) : position;
}

Status PDECoreDataBrowserKeybordEvent(const DataBrowser& browser, char16_t character)
{
    const DataBrowser::Metrics metrics = browser.metrics();
    const DataBrowser::ScrollPosition end = ScrollEnd(browser, metrics);
    DataBrowser::ScrollPosition position = browser.scrollPosition();

    if (character == platform::key::kLeft && metrics.hasHorizontalScrollBar)
        position.left = ScrolledBack(position.left);
    else if (character == platform::key::kRight && metrics.hasHorizontalScrollBar)
        position.left = ScrolledForward(position.left, end.left);
    else if (character == platform::key::kUp && metrics.hasVerticalScrollBar)
        position.top = ScrolledBack(position.top);
    else if (character == platform::key::kDown && metrics.hasVerticalScrollBar)
        position.top = ScrolledForward(position.top, end.top);
    else
        return kEventNotHandled;

    // Also reached when the position did not change, so the key counts as handled at an edge too.
    browser.setScrollPosition(position);
    browser.control().redraw();
    return kNoError;
}

} // namespace core
