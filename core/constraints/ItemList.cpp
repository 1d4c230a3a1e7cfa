/*
 * Gives a popup's menu and a radio group's buttons one interface. The constructor settles the kind
 * and the count once, later calls branch on the kind, and the selecting and disabling methods all
 * search through nextEnabled. The count is not refreshed, so a list is good only while the control
 * keeps its items.
 */
#include "core/constraints/ItemList.h"

#include "platform/toolbox/Menu.h"

namespace core {

// The kind is read from m_control, which is declared before m_isPopup and so already set; the
// parameter has been moved from by then.
ItemList::ItemList(Control control)
    : m_control(std::move(control))
    , m_isPopup(m_control.kind() == ControlKind::PopupButton)
{
    if (!m_isPopup)
        m_buttons = m_control.children();
    m_count = m_isPopup ? platform::Menu(m_control).itemCount() : static_cast<int>(m_buttons.size());
}

void ItemList::setEnabled(int item, bool enabled) const
{
    if (m_isPopup)
        platform::Menu(m_control).setItemEnabled(item, enabled);
    else
        button(item).setEnabled(enabled);
}

bool ItemList::selectFirstEnabled() const
{
    const auto first = nextEnabled(0);
    if (first)
        m_control.setValue(*first);
    return first.has_value();
}

bool ItemList::selectFirstEnabledOrGiveUp() const
{
    if (selectFirstEnabled())
        return true;
    m_control.setValue(1);
    m_control.setEnabled(false);
    return false;
}

bool ItemList::disableIfOneIsLeft() const
{
    const auto first = nextEnabled(0);
    // With items 2 and 5 enabled this returns false, as it does with none.
    if (!first || nextEnabled(*first))
        return false;
    m_control.setEnabled(false);
    return true;
}

bool ItemList::isEnabled(int item) const
{
    return m_isPopup ? platform::Menu(m_control).isItemEnabled(item) : button(item).isEnabled();
}

std::optional<int> ItemList::nextEnabled(int item) const
{
    // The step comes before the test, so 0 starts at item 1 and the last item tested is m_count.
    while (item < m_count) {
        if (isEnabled(++item))
            return item;
    }
    return std::nullopt;
}

Control ItemList::button(int item) const
{
    return item >= 1 && std::cmp_less_equal(item, m_buttons.size()) ? m_buttons[item - 1] : Control();
}

} // namespace core
