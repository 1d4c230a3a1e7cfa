#pragma once

#include "platform/toolbox/controls/PaintedNode.h"

class QMenu;
class QStyleOptionComboBox;

namespace platform {

/// A button that shows the chosen item of its menu. Qt's menu is made from the items each time it opens,
/// so that changing them costs next to nothing.
class PopupNode final : public PaintedNode {
public:
    struct Item {
        String title;
        bool isSeparator = false;
        bool isEnabled = true;
        std::optional<Icon> icon;
    };

    explicit PopupNode(QWidget* parent);

    bool isMenuEnabled = true;

    int itemCount() const { return static_cast<int>(m_items.size()); }
    /// Counted from 1; null when there is no such item.
    Item* item(int number);
    const Item* item(int number) const;
    bool canPick(int number) const;
    /// The range grows to take the item in.
    void append(Item);
    void removeAllItems();

    Result<std::any> data(FourCC) override;
    QSize bestSize() const override;
    bool isClipped() const override;
    Focus focusPolicy() const override { return Focus::ByTab; }
    void keyPressed(const KeyStroke&) override;

private:
    QStyleOptionComboBox styleOption() const;
    QRect titleRect() const;
    void openMenu(int clickCount);
    void pick(int number, int clickCount);

    bool mousePressed(QPoint) override;
    bool isChooser() const override { return true; }
    void paint(QPainter&) override;
    void disposed() override { m_items.clear(); }

    std::vector<Item> m_items;
    QMenu* m_menu = nullptr;
};

} // namespace platform
