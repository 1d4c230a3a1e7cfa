/*
 * Carries calls on a list reference over to the node behind the control, and scrolling and
 * measuring calls on to that node's view. The reference stores nothing but its control, so the
 * node is looked up anew for each call. Calls that name an item or a column first check that the
 * list has it, and otherwise change nothing. Rows, columns, callbacks and the selection live in
 * the node, which all references to the same control share.
 */
#include "platform/toolbox/DataBrowser.h"

#include "platform/toolbox/controls/ListNode.h"
#include "platform/toolbox/qt/Inert.h"

#include <numeric>

namespace platform {
namespace {

std::shared_ptr<ListNode> listOf(const DataBrowser& browser)
{
    return nodeOf<ListNode>(browser.control());
}

// The result points at the view but shares ownership of the node, so the node stays alive while a
// caller uses its view. Without a list the pointer is null.
std::shared_ptr<ListView> viewOf(const DataBrowser& browser)
{
    const auto list = listOf(browser);
    return {list, list ? &list->view() : nullptr};
}

} // namespace

DataBrowser::DataBrowser(Control control)
    : m_control(std::move(control))
{
}

DataBrowser::operator bool() const
{
    return m_control.kind() == ControlKind::DataBrowser;
}

Status DataBrowser::setCallbacks(Callbacks callbacks) const
{
    const auto list = listOf(*this);
    if (!list)
        return kInvalidControl;
    list->callbacks = std::move(callbacks);
    // Cells already on show came from the former callbacks, so they have to be asked for again.
    list->refresh();
    return kNoError;
}

void DataBrowser::addItems(std::span<const ItemID> items) const
{
    unlessInert(listOf(*this), &ListNode::addItems, items);
}

void DataBrowser::addNumberedItems(std::size_t count) const
{
    std::vector<ItemID> items(count);
    // Numbering starts at 1 because 0 names no item: a count of 3 adds 1, 2 and 3.
    std::iota(items.begin(), items.end(), 1);
    addItems(items);
}

void DataBrowser::removeAllItems() const
{
    unlessInert(listOf(*this), &ListNode::removeAllItems);
}

std::size_t DataBrowser::itemCount() const
{
    return unlessInert(listOf(*this), &ListNode::rowCount);
}

std::vector<ItemID> DataBrowser::items() const
{
    return unlessInert(listOf(*this), &ListNode::items);
}

void DataBrowser::updateItem(ItemID item) const
{
    // Tests whether a row was found, not its number, so the item in row 0 counts too. One known
    // item refreshes the whole list.
    if (unlessInert(listOf(*this), &ListNode::rowOf, item))
        updateItems();
}

void DataBrowser::updateItems() const
{
    unlessInert(listOf(*this), &ListNode::refresh);
}

ItemData DataBrowser::cell(ItemID item, FourCC property) const
{
    return unlessInert(listOf(*this), &ListNode::cell, item, property);
}

ItemID DataBrowser::selection() const
{
    return unlessInert(listOf(*this), &ListNode::selection);
}

void DataBrowser::select(ItemID item) const
{
    // An item without a row never reaches changeSelection, so the present selection stays.
    if (const auto list = listOf(*this); list && list->rowOf(item))
        list->changeSelection(item);
}

void DataBrowser::setSelectionFlags(std::uint32_t flags) const
{
    if (const auto list = listOf(*this))
        list->selectionFlags = flags;
}

void DataBrowser::reveal(ItemID item, Reveal how) const
{
    if (const std::optional<int> row = unlessInert(listOf(*this), &ListNode::rowOf, item))
        viewOf(*this)->reveal(*row, how);
}

DataBrowser::ScrollPosition DataBrowser::scrollPosition() const
{
    return unlessInert(viewOf(*this), &ListView::scrollPosition);
}

void DataBrowser::setScrollPosition(ScrollPosition position) const
{
    unlessInert(viewOf(*this), &ListView::setScrollPosition, position);
}

DataBrowser::Metrics DataBrowser::metrics() const
{
    return unlessInert(viewOf(*this), &ListView::metrics);
}

std::vector<FourCC> DataBrowser::properties() const
{
    std::vector<FourCC> properties;
    for (const ListNode::Column& column : unlessInert(listOf(*this), &ListNode::columns))
        properties.push_back(column.property);
    return properties;
}

// Hands out a copy without the property; changing it affects the list only once it is passed to
// setColumn.
std::optional<DataBrowser::Column> DataBrowser::column(FourCC property) const
{
    for (const ListNode::Column& column : unlessInert(listOf(*this), &ListNode::columns)) {
        if (column.property == property)
            return column;
    }
    return std::nullopt;
}

void DataBrowser::setColumn(FourCC property, const Column& wanted) const
{
    // Only an existing column can be changed: an unknown property is ignored rather than added.
    // Finding the column also shows that the list exists, which the next line relies on.
    if (column(property))
        listOf(*this)->putColumn({wanted, property});
}

// The item is ignored. The default position is 0 for both top and left, so a list scrolled
// sideways returns to its left edge as well.
void SetDataBrowserTarget(const DataBrowser& browser, ItemID)
{
    browser.setScrollPosition({});
}

} // namespace platform
