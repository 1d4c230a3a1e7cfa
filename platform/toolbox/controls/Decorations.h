/*
 * Declares display controls of two kinds. Four of them draw themselves by overriding PaintedNode's
 * paint, while the progress bar derives from ControlNode and reacts to a new value in
 * valueChanged. The icon and the progress bar also let callers read and change their settings by
 * code, through data and setData.
 */
#pragma once

#include "platform/toolbox/controls/PaintedNode.h"

// The controls that only show something.

namespace platform {

class GroupBoxNode final : public PaintedNode {
public:
    explicit GroupBoxNode(QWidget* parent);
    bool isClipped() const override;

private:
    void paint(QPainter&) override;
};

/// A line along the longer side of its bounds.
class SeparatorNode final : public PaintedNode {
public:
    explicit SeparatorNode(QWidget* parent);

private:
    void paint(QPainter&) override;
};

class PictureNode final : public PaintedNode {
public:
    explicit PictureNode(QWidget* parent);

private:
    void paint(QPainter&) override;
};

class IconNode final : public PaintedNode {
public:
    IconNode(ControlKind, QWidget* parent);

    Result<std::any> data(FourCC) override;
    Status setData(FourCC, const std::any&) override;

private:
    void paint(QPainter&) override;
    // Lets go of the icon at disposal instead of holding it until the node is destroyed; the
    // resource ID stays as it was.
    void disposed() override { m_icon.reset(); }
    Status showResource(std::int16_t);

    std::optional<Icon> m_icon;
    std::int16_t m_resourceID = 0;
};

class ProgressBarNode final : public ControlNode {
public:
    explicit ProgressBarNode(QWidget* parent);

    Result<std::any> data(FourCC) override;
    Status setData(FourCC, const std::any&) override;

private:
    void valueChanged() override;

    bool m_indeterminate = false;
};

} // namespace platform
