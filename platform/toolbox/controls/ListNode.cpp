/*
 * Holds a list's items, columns and selection, and turns clicks and keys into changes of the
 * selection. Items are known by their ID, and a row is just the current position in m_items, so
 * rows are looked up again after callbacks, which may change the list. The view reads this state
 * when it measures and paints, so changes to the rows or columns are followed by layOut.
 */
#include "platform/toolbox/controls/ListNode.h"

#include <QKeyEvent>

#include <algorithm>
#include <unordered_set>

namespace platform {

ListNode::ListNode(QWidget* parent)
    : ControlNode(ControlKind::DataBrowser, new ListView(this, parent))
{
}

void ListNode::putColumn(const Column& column)
{
    const auto found = std::ranges::find(m_columns, column.property, &Column::property);
    if (found == m_columns.end())
        m_columns.push_back(column);
    else
        *found = column;
    view().layOut();
}

std::optional<int> ListNode::rowOf(ItemID item) const
{
    const auto found = std::ranges::find(m_items, item);
    return found == m_items.end() ? std::nullopt : std::optional(static_cast<int>(found - m_items.begin()));
}

void ListNode::addItems(std::span<const ItemID> items)
{
    // Starting from the present items drops repeats both of those and within the new ones, and 0
    // is skipped because it stands for no item. Adding 5, 0, 7, 7 to a list holding 5 leaves 5, 7.
    std::unordered_set<ItemID> known(m_items.begin(), m_items.end());
    for (const ItemID item : items) {
        if (item != 0 && known.insert(item).second)
            m_items.push_back(item);
    }
    view().layOut();
    sort();
}

void ListNode::removeAllItems()
{
    // The items go first, so handlers told about the lost selection already find the list empty.
    m_items.clear();
    view().layOut();
    changeSelection(0);
}

void ListNode::refresh()
{
    // This only schedules the painting, so the order that sort sets next is the one drawn.
    view().viewport()->update();
    sort();
}

void ListNode::sort()
{
    if (sortProperty == 0 || !callbacks.compare)
        return;
    // On copies, like every callback: it may change the list or its callbacks.
    const auto compare = callbacks.compare;
    const DataBrowser browser(control());
    std::vector<ItemID> sorted = m_items;
    callOut([&] {
        std::ranges::stable_sort(sorted,
                                 [&](ItemID a, ItemID b) { return compare(browser, a, b, sortProperty); });
        // If the callback added or removed items, the sorted copy is out of date and is dropped.
        if (std::ranges::is_permutation(sorted, m_items))
            m_items = std::move(sorted);
    });
}

ItemData ListNode::cell(ItemID item, FourCC property)
{
    ItemData data;
    if (const auto itemData = callbacks.itemData)
        callOut([&] { itemData(DataBrowser(control()), item, property, data, false); });
    return data;
}

void ListNode::notify(ItemID item, ItemMessage message)
{
    if (const auto notification = callbacks.notification)
        callOut([&] { notification(DataBrowser(control()), item, message); });
}

void ListNode::changeSelection(ItemID item)
{
    if (item == m_selection)
        return;
    // Handlers may change the selection again from within a notification. Say 5 is selected, 7 is
    // wanted, and the handler for the loss of 5 selects 9: that inner change runs to its end, the
    // numbers no longer match, and the outer change stops with 9 selected.
    const std::uint64_t change = ++m_selectionChanges;
    const auto isGivenUp = [&] { return isDisposed() || m_selectionChanges != change; };

    view().viewport()->update();
    if (const ItemID former = std::exchange(m_selection, 0))
        notify(former, ItemMessage::Deselected);
    // The item may be unknown, or removed by the handler just called; the selection then stays
    // empty and the last message carries 0.
    if (!isGivenUp() && rowOf(item)) {
        m_selection = item;
        view().viewport()->update();
        notify(item, ItemMessage::Selected);
    }
    if (!isGivenUp())
        notify(m_selection, ItemMessage::SelectionChanged);
}

void ListNode::pickRow(int row)
{
    // The row must exist. The ID is kept because notifications may reorder or empty the list, and
    // the row is looked up anew before scrolling to it.
    const ItemID item = m_items[row];
    changeSelection(item);
    if (const auto shown = rowOf(item); shown && !isDisposed() && m_selection == item)
        view().reveal(*shown, DataBrowser::Reveal::Nearest);
}

bool ListNode::mousePressed(QPoint position)
{
    if (!click(clickCount()))
        return true;
    const std::optional<int> row = view().rowAt(position);
    if (!row)
        return false;
    if (*row < rowCount())
        pickRow(*row);
    else if ((selectionFlags & DataBrowser::kNeverEmptySelection) == 0)
        changeSelection(0);
    return true;
}

void ListNode::keyPressed(const KeyStroke& stroke)
{
    // With nothing selected the count starts at -1, so Down picks row 0, and Up gives -2, which is
    // clamped to 0.
    const int current = rowOf(m_selection).value_or(-1);
    int row = 0;
    switch (stroke.event.key()) {
    case Qt::Key_Up: row = current - 1; break;
    case Qt::Key_Down: row = current + 1; break;
    case Qt::Key_PageUp: row = current - view().rowsPerPage(); break;
    case Qt::Key_PageDown: row = current + view().rowsPerPage(); break;
    case Qt::Key_Home: break;
    case Qt::Key_End: row = rowCount() - 1; break;
    default: return forward(stroke.event);
    }
    // An empty list has to be left out, as the upper limit of the clamp would be -1, below the
    // lower one.
    if (!m_items.empty())
        pickRow(std::clamp(row, 0, rowCount() - 1));
}

} // namespace platform
