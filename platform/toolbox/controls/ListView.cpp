/*
 * Measures, scrolls and paints the list whose items, columns and selection belong to a ListNode.
 * layOut has to run after a change of size, rows or columns, because it stores the room taken by
 * the scroll bars, on which rowArea and through it hit testing, paging and revealing depend.
 * Painting works out the visible rows from the scroll position and asks the node for each cell as
 * it is drawn, so no cell contents are kept here. Rows share one fixed height, which lets
 * positions and row numbers be converted by plain arithmetic.
 */
#include "platform/toolbox/controls/ListView.h"

#include "platform/toolbox/controls/ListNode.h"
#include "platform/toolbox/qt/Pictures.h"
#include "platform/toolbox/qt/Theme.h"

#include <QPaintEvent>
#include <QScrollBar>
#include <QStyleOption>

#include <algorithm>

namespace platform {
namespace {

constexpr int kRowHeight = 18;
constexpr int kHeaderHeight = 20;
constexpr int kFrameWidth = 1;
constexpr int kCellMargin = 4;
constexpr int kIconSize = 16;
/// How far the list scrolls past its last row and column.
constexpr int kEndMargin = 4;

void fitBar(QScrollBar& bar, bool isNeeded, int content, int room)
{
    // A bar that is not needed gets the range 0 to 0, which also brings its value back to 0.
    // Otherwise a content of 360 in a room of 100 can scroll up to 360 + 4 - 100 = 264.
    bar.setRange(0, isNeeded ? std::max(0, content + kEndMargin - room) : 0);
    bar.setPageStep(room);
    bar.setSingleStep(kRowHeight);
}

void drawElided(QPainter& painter, const QRect& area, const QString& text)
{
    const QFontMetrics metrics = painter.fontMetrics();
    const bool fits = metrics.horizontalAdvance(text) <= area.width();
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     fits ? text : metrics.elidedText(text, Qt::ElideRight, area.width()));
}

} // namespace

ListView::ListView(ListNode* list, QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_list(list)
{
}

int ListView::headerHeight() const
{
    const auto hasTitle = [](const ListNode::Column& column) { return !column.title.empty(); };
    // The header takes up room only if some column has a title.
    return std::ranges::any_of(m_list->columns(), hasTitle) ? kHeaderHeight : 0;
}

int ListView::columnsWidth() const
{
    int width = 0;
    for (const ListNode::Column& column : m_list->columns())
        width += column.width;
    return width;
}

QSize ListView::rowArea() const
{
    // Right only once m_barRoom is up to date. A view of 200 by 150 with a header and a vertical
    // bar 16 wide leaves 200 - 2 - 16 = 182 across and 150 - 2 - 20 = 128 down.
    return size() - QSize(2 * kFrameWidth, 2 * kFrameWidth + headerHeight()) - m_barRoom;
}

void ListView::layOut()
{
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int rowsHeight = m_list->rowCount() * kRowHeight;
    // The horizontal bar is settled first, against the full width, since its height reduces the
    // room that decides about the vertical bar. The vertical bar's width is not counted here, so
    // its appearance cannot call for a horizontal one.
    const bool scrollsAcross = columnsWidth() > width();
    m_barRoom = {0, scrollsAcross ? barExtent : 0};
    const bool scrollsDown = rowsHeight > rowArea().height();
    m_barRoom.setWidth(scrollsDown ? barExtent : 0);

    setHorizontalScrollBarPolicy(scrollsAcross ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrollsDown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Both ranges need the final room, so they are set after both bars are decided.
    fitBar(*horizontalScrollBar(), scrollsAcross, columnsWidth(), rowArea().width());
    fitBar(*verticalScrollBar(), scrollsDown, rowsHeight, rowArea().height());
    viewport()->update();
}

DataBrowser::Metrics ListView::metrics() const
{
    return {
        .hasHorizontalScrollBar = m_barRoom.height() > 0,
        .hasVerticalScrollBar = m_barRoom.width() > 0,
        .scrollBarInset = {.bottom = m_barRoom.height(), .right = m_barRoom.width()},
        .columnWidth = columnsWidth(),
        .rowHeight = kRowHeight,
        .headerHeight = headerHeight(),
    };
}

DataBrowser::ScrollPosition ListView::scrollPosition() const
{
    return {verticalScrollBar()->value(), horizontalScrollBar()->value()};
}

void ListView::setScrollPosition(DataBrowser::ScrollPosition position)
{
    verticalScrollBar()->setValue(position.top);
    horizontalScrollBar()->setValue(position.left);
}

void ListView::reveal(int row, DataBrowser::Reveal how)
{
    const int asFirst = row * kRowHeight;
    const int asLast = asFirst + kRowHeight - rowArea().height();
    // Moves no further than needed. For row 10 in a room of 90, asFirst is 180 and asLast is 108:
    // from 0 the list scrolls to 108, from 300 to 180, and at 150 it stays. If the room is lower
    // than a row, the outer minimum favours the row's top. Centered would give 144.
    const int nearest = std::min(std::max(scrollPosition().top, asLast), asFirst);
    verticalScrollBar()->setValue(how == DataBrowser::Reveal::Centered ? (asFirst + asLast) / 2 : nearest);
}

int ListView::rowsPerPage() const
{
    // At least one, so that the page keys still move in a view lower than a row.
    return std::max(1, rowArea().height() / kRowHeight);
}

std::optional<int> ListView::rowAt(QPoint position) const
{
    const QRect area({kFrameWidth, kFrameWidth + headerHeight()}, rowArea());
    if (!area.contains(position))
        return std::nullopt;
    // With a header and a scroll position of 36, y = 50 gives (50 - 21 + 36) / 18, which is row 3.
    return (position.y() - area.top() + scrollPosition().top) / kRowHeight;
}

QPoint ListView::positionOf(int row) const
{
    // The reverse of rowAt for the vertical position: row 3 scrolled by 36 starts at 21 + 54 - 36
    // = 39, and the result is its middle, 48. The horizontal position does not follow the
    // scrolling.
    const int top = kFrameWidth + headerHeight() + row * kRowHeight - scrollPosition().top;
    return {kFrameWidth + kCellMargin, top + kRowHeight / 2};
}

std::vector<ListView::Span> ListView::spans() const
{
    std::vector<Span> spans;
    int left = -scrollPosition().left;
    for (const ListNode::Column& column : m_list->columns()) {
        // Columns without width are hidden and get no span.
        if (column.width > 0)
            spans.push_back({column.property, toQt(column.title), left, column.width});
        left += column.width;
    }
    if (!spans.empty()) {
        // The last visible column is stretched to the end of what can be scrolled to. With columns
        // of 50 and 60 in a room of 200, it starts at 50 and becomes 150 wide.
        const int end = rowArea().width() + horizontalScrollBar()->maximum() - scrollPosition().left;
        spans.back().width = end - spans.back().left;
    }
    return spans;
}

bool ListView::clipsATitle() const
{
    return std::ranges::any_of(spans(), [&](const Span& span) {
        // Allows the same margins as paintHeader, so the answer fits what is drawn.
        return !span.title.isEmpty()
               && fontMetrics().horizontalAdvance(span.title) > span.width - 2 * kCellMargin;
    });
}

void ListView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const std::vector<Span> columns = spans();
    // Turns a height in the viewport into one in the content; the frame lies outside the viewport
    // and is not counted. With a header, a scroll position of 36 and an area from 0 to 99, the
    // offset is 16, the first row is (20 + 16) / 18 = 2 and the last is 115 / 18 = 6.
    const int offset = scrollPosition().top - headerHeight();
    const int first = (std::max(event->rect().top(), headerHeight()) + offset) / kRowHeight;
    const int last = (event->rect().bottom() + offset) / kRowHeight;
    // The row count is read anew for each row, because the callback that fills the cells may
    // change the list.
    for (int row = first; row <= last && row < m_list->rowCount(); ++row)
        paintRow(painter, row, columns);
    // Painted after the rows, to cover the part of a row that has scrolled under it.
    if (headerHeight() > 0)
        paintHeader(painter, columns);
}

void ListView::paintRow(QPainter& painter, int row, const std::vector<Span>& columns)
{
    const ItemID item = m_list->items()[row];
    const QRect area(0, headerHeight() + row * kRowHeight - scrollPosition().top, width(), kRowHeight);
    const bool isSelected = item == m_list->selection();
    // The window's focus widget stays the same while the window is inactive, so the accent does
    // not depend on the window being active.
    const bool isAccented = isSelected && isEnabled() && window()->focusWidget() == this;
    if (isSelected)
        painter.fillRect(area, isAccented ? palette().highlight() : QColor(theme::kInactiveSelection));
    else if (row % 2 != 0)
        painter.fillRect(area, palette().alternateBase());

    painter.setPen(palette().color(isAccented ? QPalette::HighlightedText : QPalette::Text));
    for (const Span& column : columns) {
        const ItemData cell = m_list->cell(item, column.property);
        QRect content(column.left + kCellMargin, area.top(), column.width - 2 * kCellMargin, kRowHeight);
        if (cell.icon) {
            drawIcon(painter, {content.topLeft(), QSize(kIconSize, kRowHeight)}, *cell.icon, isEnabled());
            // The text moves past the icon and one more margin, to 4 + 16 + 4 = 24 from the
            // column's left edge.
            content.setLeft(content.left() + kIconSize + kCellMargin);
        }
        if (cell.text)
            drawElided(painter, content, toQt(*cell.text));
    }
}

void ListView::paintHeader(QPainter& painter, const std::vector<Span>& columns) const
{
    painter.setPen(palette().color(QPalette::ButtonText));
    for (const Span& column : columns) {
        QStyleOptionHeader option;
        option.initFrom(this);
        option.rect = {column.left, 0, column.width, kHeaderHeight};
        option.state.setFlag(QStyle::State_Horizontal);
        // Comparing addresses finds the last column, which works because the loop goes by
        // reference.
        option.position = &column == &columns.back() ? QStyleOptionHeader::End : QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, this);
        drawElided(painter, option.rect.adjusted(kCellMargin, 0, -kCellMargin, 0), column.title);
    }
}

} // namespace platform
