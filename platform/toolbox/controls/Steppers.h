/*
 * Declares two controls that remember an accepted mouse press until the release, which ends it
 * with a hit.
 */
#pragma once

#include "platform/toolbox/controls/PaintedNode.h"

#include <QSlider>
#include <QTimer>

// The controls with which the user moves a value through its range.

namespace platform {

// Two arrows, one above the other, that step the value by 1 unless the control has an action.
class LittleArrowsNode final : public PaintedNode {
public:
    explicit LittleArrowsNode(QWidget* parent);

    std::optional<QPoint> locate(ControlPart) const override;
    Focus focusPolicy() const override { return Focus::ByTab; }
    bool mouseReleased(QMouseEvent&) override;
    void keyPressed(const KeyStroke&) override;

private:
    QRect rectOf(ControlPart) const;
    void step(ControlPart);
    void stepWhileHeld(std::chrono::milliseconds nextIn);

    bool mousePressed(QPoint) override;
    void paint(QPainter&) override;

    // The arrow being held, or 0; both the repeating and the sunken look depend on it.
    ControlPart m_held = 0;
    QTimer m_repeat;
};

class SliderNode final : public ControlNode {
public:
    explicit SliderNode(QWidget* parent);

    Focus focusPolicy() const override { return Focus::ByTab; }
    bool mouseReleased(QMouseEvent&) override;
    void keyPressed(const KeyStroke&) override;

private:
    // The cast holds because the constructor creates the widget as a QSlider.
    QSlider& slider() const { return static_cast<QSlider&>(widget()); }

    bool mousePressed(QPoint) override;
    void valueChanged() override;
    void sizeChanged() override;

    bool m_held = false;
};

} // namespace platform
