#pragma once

#include "platform/toolbox/qt/ControlNode.h"

#include <QAbstractButton>

namespace platform {

/// A push button, round button, checkbox or radio button. Its whole click happens when the mouse button
/// comes up, so that a handler's alert finds nothing pressed.
class ButtonNode final : public ControlNode {
public:
    ButtonNode(ControlKind, QWidget* parent);

    /// Shows a push button as the one that Return hits.
    void markAsDefault();

    bool isClipped() const override;
    void highlight(ControlPart) override;
    std::optional<QPoint> locate(ControlPart) const override;
    Focus focusPolicy() const override;
    void keyPressed(const KeyStroke&) override;

private:
    QAbstractButton& button() const { return static_cast<QAbstractButton&>(widget()); }
    bool isInRadioGroup() const;
    void operate(int clickCount);

    bool mousePressed(QPoint) override { return false; }
    void titleChanged() override;
    void valueChanged() override;
};

/// Stands for its radio buttons: it has the value and the focus, and it is the control that is hit.
class RadioGroupNode final : public ControlNode {
public:
    explicit RadioGroupNode(QWidget* parent);

    /// The user's choice of one of the children.
    void pick(const ControlNode& radio, int clickCount);

    Focus focusPolicy() const override { return Focus::ByTab; }
    QWidget& focusWidget() const override;
    void keyPressed(const KeyStroke&) override;

private:
    /// The next button that can be picked, going round from the value `from`; null when there is none.
    const ControlNode* nextButton(int from, int step) const;

    bool isChooser() const override { return true; }
    void valueChanged() override;
    void childrenChanged() override;
};

} // namespace platform
