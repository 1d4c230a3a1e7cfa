/*
 * Reads and changes the items held by a popup button's node, which is looked up for each call.
 * Item 0 means the whole menu only when asking for or setting the enabled state; the other methods
 * look it up like any other number.
 */
#include "platform/toolbox/Menu.h"

#include "platform/toolbox/controls/PopupNode.h"
#include "platform/toolbox/qt/Inert.h"

namespace platform {
namespace {

constexpr int kWholeMenu = 0;

/// Null when there is no such item.
std::shared_ptr<PopupNode::Item> itemOf(const Control& control, int number)
{
    const auto popup = nodeOf<PopupNode>(control);
    // The pointer to the item shares ownership of the popup, which therefore outlives its use.
    // With a popup but no such item it still tests as false.
    return {popup, popup ? popup->item(number) : nullptr};
}

} // namespace

Menu::Menu(Control popup)
    : m_popup(std::move(popup))
{
}

Menu::operator bool() const
{
    return m_popup.kind() == ControlKind::PopupButton;
}

int Menu::itemCount() const
{
    return unlessInert(nodeOf<PopupNode>(m_popup), &PopupNode::itemCount);
}

void Menu::removeAllItems() const
{
    unlessInert(nodeOf<PopupNode>(m_popup), &PopupNode::removeAllItems);
}

void Menu::appendItem(StringView title) const
{
    unlessInert(nodeOf<PopupNode>(m_popup), &PopupNode::append, PopupNode::Item{.title = String(title)});
}

void Menu::appendSeparator() const
{
    unlessInert(nodeOf<PopupNode>(m_popup), &PopupNode::append, PopupNode::Item{.isSeparator = true});
}

String Menu::itemTitle(int item) const
{
    return unlessInert(itemOf(m_popup, item), &PopupNode::Item::title);
}

bool Menu::isSeparator(int item) const
{
    return unlessInert(itemOf(m_popup, item), &PopupNode::Item::isSeparator);
}

bool Menu::isItemEnabled(int item) const
{
    if (item == kWholeMenu)
        return unlessInert(nodeOf<PopupNode>(m_popup), &PopupNode::isMenuEnabled);
    const auto found = itemOf(m_popup, item);
    // A separator answers false whatever its flag says. The whole menu's flag is not consulted, so
    // an item can be enabled in a disabled menu.
    return found && found->isEnabled && !found->isSeparator;
}

// Disabling the whole menu leaves each item's flag alone, so enabling it again brings back the
// earlier mix.
void Menu::setItemEnabled(int item, bool enabled) const
{
    if (item == kWholeMenu)
        unlessInert(nodeOf<PopupNode>(m_popup), [&](PopupNode& popup) { popup.isMenuEnabled = enabled; });
    else if (const auto found = itemOf(m_popup, item))
        found->isEnabled = enabled;
}

std::optional<Icon> Menu::itemIcon(int item) const
{
    return unlessInert(itemOf(m_popup, item), &PopupNode::Item::icon);
}

void Menu::setItemIcon(int item, std::optional<Icon> icon) const
{
    if (const auto found = itemOf(m_popup, item)) {
        found->icon = std::move(icon);
        // The icon was written straight into the item, so the control has to be told to repaint.
        m_popup.redraw();
    }
}

} // namespace platform
