#pragma once

#include "platform/toolbox/Control.h"

#include <span>

namespace platform {

inline constexpr Status kPropertyNotSupported = -4979;

/// Items are named by their owner; 0 names none.
using ItemID = std::uint32_t;

/// One cell, for the item-data callback to fill in.
struct ItemData {
    std::optional<String> text;
    std::optional<Icon> icon;
};

enum class ItemMessage : std::uint32_t { Selected = 5, Deselected = 6, SelectionChanged = 14 };

/// A reference to a list with columns; inert for any other control. At most one item is selected.
///
/// It asks for a cell when it draws it. A change of selection, by the user or from code, is told at once:
/// Deselected, Selected, SelectionChanged. When a callback selects an item itself, the change that it was
/// told about is given up. Removing the selected item tells of it when the items are gone.
class DataBrowser {
public:
    struct Callbacks {
        std::function<Status(const DataBrowser&, ItemID, FourCC property, ItemData&, bool setValue)> itemData;
        std::function<void(const DataBrowser&, ItemID, ItemMessage)> notification;
        /// Whether the first item sorts before the second; asked only by a list with a sort column.
        std::function<bool(const DataBrowser&, ItemID, ItemID, FourCC property)> compare;
    };

    // Selection flags. They limit what the user can do, not what code does.
    static constexpr std::uint32_t kSelectOnlyOne = 2;
    static constexpr std::uint32_t kResetSelection = 4;
    static constexpr std::uint32_t kNeverEmptySelection = 64;

    struct ScrollPosition {
        int top = 0;
        int left = 0;
        bool operator==(const ScrollPosition&) const = default;
    };

    struct Metrics {
        bool hasHorizontalScrollBar = false;
        bool hasVerticalScrollBar = false;
        Rect scrollBarInset;
        int columnWidth = 0;
        int rowHeight = 0;
        int headerHeight = 0;
    };

    struct Column {
        String title;
        int width = 0; ///< 0 hides the column
        int minimumWidth = 0;
        int maximumWidth = 0;
    };

    explicit DataBrowser(Control);

    explicit operator bool() const;
    const Control& control() const { return m_control; }

    /// `{}` restores the defaults, which do nothing.
    Status setCallbacks(Callbacks) const;

    void addItems(std::span<const ItemID>) const;
    /// Adds the items 1 to `count`.
    void addNumberedItems(std::size_t count) const;
    void removeAllItems() const;
    std::size_t itemCount() const;
    /// In the order shown.
    std::vector<ItemID> items() const;
    /// Has the cells asked for again.
    void updateItem(ItemID) const;
    void updateItems() const;
    /// Asks for a cell as drawing would.
    ItemData cell(ItemID, FourCC property) const;

    ItemID selection() const;
    /// Does nothing for an item that is not in the list or is selected already.
    void select(ItemID) const;
    void setSelectionFlags(std::uint32_t) const;

    enum class Reveal { Nearest, Centered };
    void reveal(ItemID, Reveal = Reveal::Nearest) const;
    ScrollPosition scrollPosition() const;
    void setScrollPosition(ScrollPosition) const;
    Metrics metrics() const;

    /// The columns' properties, from left to right.
    std::vector<FourCC> properties() const;
    std::optional<Column> column(FourCC property) const;
    void setColumn(FourCC property, const Column&) const;

private:
    Control m_control;
};

/// Names the container whose items the list shows. These lists are flat, so it only scrolls to the top.
void SetDataBrowserTarget(const DataBrowser&, ItemID);

} // namespace platform
