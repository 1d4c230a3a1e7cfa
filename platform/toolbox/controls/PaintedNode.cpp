/*
 * Backs a control with a private widget whose paint event sets up the painter from the node's font
 * style and then hands over to the node's paint.
 */
#include "platform/toolbox/controls/PaintedNode.h"

#include "platform/toolbox/qt/Theme.h"

namespace platform {

class PaintedNode::Widget final : public QWidget {
public:
    Widget(PaintedNode* node, QWidget* parent)
        : QWidget(parent)
        , m_node(node)
    {
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        // Once the node is disposed, the widget stays blank and paint is not called.
        if (m_node->isDisposed())
            return;
        QPainter painter(this);
        painter.setFont(m_node->font());
        if (const std::optional<Color>& foreground = m_node->fontStyle().foreground)
            painter.setPen(toQt(*foreground));
        m_node->paint(painter);
    }

    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }

    PaintedNode* m_node;
};

// The widget is handed the node's address before the base class is constructed, so its constructor
// may do no more than store it.
PaintedNode::PaintedNode(ControlKind kind, QWidget* parent)
    : ControlNode(kind, new Widget(this, parent))
{
}

QFont PaintedNode::font() const
{
    return fontStyle().font ? theme::font(*fontStyle().font) : widget().font();
}

int PaintedNode::textWidth(StringView text) const
{
    return QFontMetrics(font()).horizontalAdvance(toQt(text));
}

} // namespace platform
