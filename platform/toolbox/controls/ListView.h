#pragma once

#include "platform/toolbox/DataBrowser.h"

#include <QAbstractScrollArea>

namespace platform {

class ListNode;

/// Lays out, scrolls and paints a list. Rows count from 0, and positions are in the view.
class ListView final : public QAbstractScrollArea {
public:
    ListView(ListNode*, QWidget* parent);

    /// Fits the scroll bars to the list's size, rows and columns.
    void layOut();
    DataBrowser::Metrics metrics() const;
    DataBrowser::ScrollPosition scrollPosition() const;
    void setScrollPosition(DataBrowser::ScrollPosition);
    void reveal(int row, DataBrowser::Reveal);

    int rowsPerPage() const;
    /// None outside the area of the rows. It may be past the last row.
    std::optional<int> rowAt(QPoint) const;
    QPoint positionOf(int row) const;
    bool clipsATitle() const;

private:
    struct Span {
        FourCC property;
        QString title;
        int left;
        int width;
    };

    int headerHeight() const;
    int columnsWidth() const;
    /// The room for rows. The viewport's own size is not yet known while the window is hidden.
    QSize rowArea() const;
    /// The visible columns, as scrolled.
    std::vector<Span> spans() const;

    void paintEvent(QPaintEvent*) override;
    void paintRow(QPainter&, int row, const std::vector<Span>&);
    void paintHeader(QPainter&, const std::vector<Span>&) const;
    void focusInEvent(QFocusEvent*) override { viewport()->update(); }
    void focusOutEvent(QFocusEvent*) override { viewport()->update(); }

    ListNode* m_list;
    QSize m_barRoom{0, 0}; ///< the width of the vertical bar and the height of the horizontal one, or 0
};

} // namespace platform
