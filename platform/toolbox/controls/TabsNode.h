/*
 * Declares a control that combines a painted frame with a child QTabBar and keeps its own list of
 * the titles.
 */
#pragma once

#include "platform/toolbox/controls/PaintedNode.h"

#include <QTabBar>

namespace platform {

/// A row of tabs above a frame. What shows in the frame is up to the control's owner.
class TabsNode final : public PaintedNode {
public:
    explicit TabsNode(QWidget* parent);

    const std::vector<String>& titles() const { return m_titles; }
    void addTab(StringView title);

    Result<std::any> data(FourCC) override;
    Status setData(FourCC, const std::any&) override;
    bool isClipped() const override;
    std::optional<QPoint> locate(ControlPart) const override;
    Focus focusPolicy() const override { return Focus::ByTab; }
    // The bar stands for the control when focus is shown, not the widget that paints the frame.
    QWidget& focusWidget() const override { return *m_bar; }
    void keyPressed(const KeyStroke&) override;

private:
    void removeAllTabs();
    void pick(int tab, int clickCount);

    bool mousePressed(QPoint) override;
    // Lets the value stay 0 although the range starts at 1 once there are tabs.
    bool isChooser() const override { return true; }
    void valueChanged() override;
    void sizeChanged() override;
    void fontStyleChanged() override;
    void paint(QPainter&) override;

    QTabBar* m_bar;
    // The titles as given, in the bar's order; the bar holds them converted by toLiteralTitle.
    std::vector<String> m_titles;
};

} // namespace platform
