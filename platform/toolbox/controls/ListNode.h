#pragma once

#include "platform/toolbox/controls/ListView.h"
#include "platform/toolbox/qt/ControlNode.h"

namespace platform {

/// A list's items, columns and selection.
class ListNode final : public ControlNode {
public:
    struct Column : DataBrowser::Column {
        FourCC property = 0;
    };

    explicit ListNode(QWidget* parent);

    DataBrowser::Callbacks callbacks;
    std::uint32_t selectionFlags = 0;
    /// 0 keeps the items in the order in which they were added.
    FourCC sortProperty = 0;

    ListView& view() const { return static_cast<ListView&>(widget()); }

    const std::vector<Column>& columns() const { return m_columns; }
    /// Takes the place of the column of the same property, or else goes last.
    void putColumn(const Column&);

    const std::vector<ItemID>& items() const { return m_items; }
    int rowCount() const { return static_cast<int>(m_items.size()); }
    std::optional<int> rowOf(ItemID) const;
    void addItems(std::span<const ItemID>);
    void removeAllItems();
    /// Sorts and draws the items again.
    void refresh();
    ItemData cell(ItemID, FourCC property);

    ItemID selection() const { return m_selection; }
    /// 0 empties the selection.
    void changeSelection(ItemID);

    bool isClipped() const override { return view().clipsATitle(); }
    Focus focusPolicy() const override { return Focus::ByTabOrClick; }
    void keyPressed(const KeyStroke&) override;

private:
    void sort();
    void notify(ItemID, ItemMessage);
    void pickRow(int row);

    bool mousePressed(QPoint) override;
    void sizeChanged() override { view().layOut(); }
    void disposed() override { callbacks = {}; }

    std::vector<Column> m_columns;
    std::vector<ItemID> m_items;
    ItemID m_selection = 0;
    std::uint64_t m_selectionChanges = 0;
};

} // namespace platform
