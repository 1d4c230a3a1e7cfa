#pragma once

#include "platform/toolbox/qt/ControlNode.h"

#include <QPainter>

namespace platform {

/// A control that paints its widget itself.
class PaintedNode : public ControlNode {
public:
    PaintedNode(ControlKind, QWidget* parent);

protected:
    /// The painter comes with the control's font and text colour.
    virtual void paint(QPainter&) = 0;

    QFont font() const;
    int textWidth(StringView) const;

    /// The widget keeps its font, which the controls inside it would inherit.
    void fontStyleChanged() override { widget().update(); }

private:
    class Widget;
};

} // namespace platform
