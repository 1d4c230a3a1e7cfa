/*
 * Shows tabs with a QTabBar laid over the node's own widget, which paints the frame. The node
 * handles presses and keys itself and passes them to pick, while the bar follows the value through
 * valueChanged. Tab numbers, values and control parts count from 1, the bar's indexes from 0, and
 * 0 means no tab.
 */
#include "platform/toolbox/controls/TabsNode.h"

#include "platform/toolbox/qt/Keys.h"

#include <QStyleOption>

namespace platform {
namespace {

constexpr int kBarHeight = 28;
/// By how much the tabs reach into the frame, so that the chosen one opens into it.
constexpr int kOverlap = 2;

} // namespace

TabsNode::TabsNode(QWidget* parent)
    : PaintedNode(ControlKind::Tabs, parent)
    , m_bar(new QTabBar(&widget()))
{
    m_bar->setFocusPolicy(Qt::NoFocus);
    m_bar->setDrawBase(false);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(false);
    // This calls valueChanged, so the bar must exist by now.
    setRange(0, 0);
}

void TabsNode::addTab(StringView title)
{
    m_titles.emplace_back(title);
    m_bar->addTab(toLiteralTitle(title));
    // The bar has the tab before the range admits its number, since setRange leads to selecting by
    // index.
    setRange(1, m_bar->count());
    sizeChanged();
}

void TabsNode::removeAllTabs()
{
    m_titles.clear();
    while (m_bar->count() > 0)
        m_bar->removeTab(0);
    setRange(0, 0);
}

Result<std::any> TabsNode::data(FourCC code)
{
    if (code != tag::kTabTitles.code)
        return PaintedNode::data(code);
    return answerFor(tag::kTabTitles, m_titles);
}

Status TabsNode::setData(FourCC code, const std::any& value)
{
    if (code != tag::kTabTitles.code)
        return PaintedNode::setData(code, value);
    const std::int32_t chosen = this->value();
    removeAllTabs();
    for (const String& title : valueFor(tag::kTabTitles, value))
        addTab(title);
    // Removing the tabs reset the value to 0. A former 3 becomes 2 when there are two new titles,
    // a former 0 becomes 1, and with no titles the range holds it at 0.
    setValue(std::max(chosen, 1));
    return kNoError;
}

bool TabsNode::isClipped() const
{
    return m_bar->sizeHint().width() > bounds().width();
}

std::optional<QPoint> TabsNode::locate(ControlPart part) const
{
    const QRect tab = m_bar->tabRect((part == 0 ? value() : part) - 1);
    return tab.isValid() ? std::optional(tab.center() + m_bar->pos()) : std::nullopt;
}

bool TabsNode::mousePressed(QPoint position)
{
    // Beside the tabs, tabAt gives -1 and the number becomes 0: the click is still sent, but
    // nothing is picked.
    const int tab = m_bar->tabAt(position - m_bar->pos()) + 1;
    if (click(clickCount()) && tab != 0)
        pick(tab, clickCount());
    return true;
}

void TabsNode::keyPressed(const KeyStroke& stroke)
{
    const int step = arrowStep(stroke.character);
    // Space has a step of 0 and picks the current tab again.
    const int tab = value() + step;
    if ((step != 0 || stroke.character == key::kSpace) && tab >= 1 && tab <= m_bar->count())
        pick(tab, 0);
}

void TabsNode::pick(int tab, int clickCount)
{
    // The value changes first, so that the action and the hit find the new tab.
    setValue(tab);
    act(static_cast<ControlPart>(tab));
    hit(clickCount, static_cast<ControlPart>(tab));
}

void TabsNode::valueChanged()
{
    m_bar->setCurrentIndex(value() - 1);
}

void TabsNode::sizeChanged()
{
    const int height = std::min(m_bar->sizeHint().height(), kBarHeight);
    // The bar sits at the bottom of its strip: a height of 22 puts it at 6, ending at 28.
    m_bar->setGeometry(0, kBarHeight - height, bounds().width(), height);
}

void TabsNode::fontStyleChanged()
{
    m_bar->setFont(font());
    sizeChanged();
}

void TabsNode::paint(QPainter& painter)
{
    QStyleOptionTabWidgetFrame option;
    option.initFrom(&widget());
    // The frame begins at 26, and the bar, being a child widget, covers its top 2 pixels.
    option.rect.setTop(kBarHeight - kOverlap);
    widget().style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter, &widget());
}

} // namespace platform
