#pragma once

#include "platform/toolbox/controls/PaintedNode.h"

class QTextLayout;

namespace platform {

/// Shows its title, wrapped.
class StaticTextNode final : public PaintedNode {
public:
    explicit StaticTextNode(QWidget* parent);

    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;

    Result<std::any> data(FourCC) override;
    Status setData(FourCC, const std::any&) override;
    QSize bestSize() const override;
    bool isClipped() const override;

private:
    void paint(QPainter&) override;
    /// Returns the height.
    int layOut(QTextLayout&) const;
};

/// Bytes in the system's encoding as text, for the data tags that take bytes.
String fromSystemBytes(std::string_view);

} // namespace platform
