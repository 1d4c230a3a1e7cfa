#pragma once

#include "platform/toolbox/Control.h"

namespace platform {

/// A reference to the menu of a popup button; inert for any other control. Items count from 1, and item 0
/// stands for the whole menu. An item's flag and the whole menu's are kept apart.
class Menu {
public:
    explicit Menu(Control popup);

    explicit operator bool() const;

    int itemCount() const;
    void removeAllItems() const;
    /// The title shows as it is written: no character has a special meaning.
    void appendItem(StringView title) const;
    /// A separator counts as an item, and is never enabled.
    void appendSeparator() const;

    String itemTitle(int item) const;
    bool isSeparator(int item) const;
    bool isItemEnabled(int item) const;
    void setItemEnabled(int item, bool) const;
    std::optional<Icon> itemIcon(int item) const;
    void setItemIcon(int item, std::optional<Icon>) const;

private:
    Control m_popup;
};

} // namespace platform
