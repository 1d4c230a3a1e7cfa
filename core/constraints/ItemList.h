#pragma once

#include "core/util/Types.h"

namespace core {

/// The items of a popup's menu or the buttons of a radio group, which constraints treat alike. They count
/// from 1, as the control's value does; a number that names no item is harmless.
class ItemList {
public:
    explicit ItemList(Control);

    int count() const { return m_count; }
    void setEnabled(int item, bool) const;

    /// False, and no change, when every item is disabled.
    bool selectFirstEnabled() const;
    /// The same, but with nothing left to choose it selects item 1 and disables the control.
    bool selectFirstEnabledOrGiveUp() const;
    /// Disables the control if exactly one item is enabled, and tells whether that is so.
    bool disableIfOneIsLeft() const;

private:
    bool isEnabled(int item) const;
    /// The first enabled item after that one.
    std::optional<int> nextEnabled(int item) const;
    Control button(int item) const;

    Control m_control;
    bool m_isPopup;
    std::vector<Control> m_buttons;
    int m_count = 0;
};

} // namespace core
