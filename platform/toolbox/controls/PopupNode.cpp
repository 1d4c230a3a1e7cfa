/*
 * Paints the chosen item inside a combo box frame and lets the user change it. A click or Space
 * opens a menu, while an arrow key goes straight to the next item that can be picked; both ways
 * end in pick, which sets the value and then sends the hit. The value is an item number counted
 * from 1, with 0 for nothing chosen, and it may point past the items while the list is being
 * refilled.
 */
#include "platform/toolbox/controls/PopupNode.h"

#include "platform/toolbox/qt/Keys.h"
#include "platform/toolbox/qt/Pictures.h"

#include <QActionGroup>
#include <QMenu>
#include <QStyleOption>

namespace platform {
namespace {

constexpr int kIconSize = 16;
constexpr int kIconGap = 4;
constexpr int kTitleIndent = 4;

QIcon toMenuIcon(const Icon& icon)
{
    QIcon converted;
    for (const QImage& image : icon.family().images)
        converted.addPixmap(QPixmap::fromImage(image));
    return converted;
}

} // namespace

PopupNode::PopupNode(QWidget* parent)
    : PaintedNode(ControlKind::PopupButton, parent)
{
    widget().setAttribute(Qt::WA_Hover);
    setRange(0, 0);
}

const PopupNode::Item* PopupNode::item(int number) const
{
    return number >= 1 && number <= itemCount() ? &m_items[number - 1] : nullptr;
}

PopupNode::Item* PopupNode::item(int number)
{
    return const_cast<Item*>(std::as_const(*this).item(number));
}

bool PopupNode::canPick(int number) const
{
    const Item* candidate = item(number);
    return isMenuEnabled && candidate && candidate->isEnabled && !candidate->isSeparator;
}

void PopupNode::append(Item item)
{
    m_items.push_back(std::move(item));
    if (itemCount() > maximum())
        setRange(1, itemCount());
    // Removing the items leaves value and range alone. With a value of 3, the button shows no
    // title until the third item is appended, and that is when it needs painting again.
    if (itemCount() == value())
        widget().update();
}

void PopupNode::removeAllItems()
{
    m_items.clear();
    widget().update();
}

Result<std::any> PopupNode::data(FourCC code)
{
    if (code != tag::kMenu.code)
        return PaintedNode::data(code);
    return answerFor(tag::kMenu, Menu(control()));
}

QStyleOptionComboBox PopupNode::styleOption() const
{
    QStyleOptionComboBox option;
    option.initFrom(&widget());
    return option;
}

QRect PopupNode::titleRect() const
{
    const QStyleOptionComboBox option = styleOption();
    const QRect field = widget().style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                         QStyle::SC_ComboBoxEditField, &widget());
    const Item* chosen = item(value());
    // The title of an item with an icon starts 4 + 16 + 4 = 24 pixels into the field; without one
    // it starts at 4.
    return field.adjusted(kTitleIndent + (chosen && chosen->icon ? kIconSize + kIconGap : 0), 0, 0, 0);
}

QSize PopupNode::bestSize() const
{
    int widest = 0;
    for (const Item& candidate : m_items)
        widest = std::max(widest, textWidth(candidate.title));
    // What the title does not use is frame, arrow and indent, and stays constant: 120 wide with a
    // title area of 90 and a widest title of 60 gives 30 + 60 = 90.
    return {bounds().width() - titleRect().width() + widest, bounds().height()};
}

bool PopupNode::isClipped() const
{
    const Item* chosen = item(value());
    return chosen && textWidth(chosen->title) > titleRect().width();
}

void PopupNode::paint(QPainter& painter)
{
    const QStyleOptionComboBox option = styleOption();
    // The style may change the painter's font and pen, which the title below still needs.
    painter.save();
    widget().style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, &widget());
    painter.restore();

    const Item* chosen = item(value());
    if (!chosen)
        return;
    const QRect area = titleRect();
    if (chosen->icon) {
        const QRect iconRect(area.left() - kIconGap - kIconSize, area.top(), kIconSize, area.height());
        drawIcon(painter, iconRect, *chosen->icon, widget().isEnabled());
    }
    const QString title = toQt(chosen->title);
    painter.drawText(area, Qt::AlignVCenter | Qt::TextSingleLine,
                     isClipped() ? painter.fontMetrics().elidedText(title, Qt::ElideRight, area.width())
                                 : title);
}

bool PopupNode::mousePressed(QPoint)
{
    if (click(clickCount()))
        openMenu(clickCount());
    return true;
}

void PopupNode::keyPressed(const KeyStroke& stroke)
{
    if (stroke.character == key::kSpace)
        return openMenu(0);
    const int step = arrowStep(stroke.character);
    // The clamp covers a value beyond the last item. From 2 with a step of 1, a separator at 3 is
    // passed over and 4 is picked; running off either end picks nothing. A step of 0 must not
    // enter the loop, which would not advance.
    for (int number = std::clamp(value(), 0, itemCount()) + step; step != 0 && item(number); number += step) {
        if (canPick(number))
            return pick(number, 0);
    }
}

void PopupNode::openMenu(int clickCount)
{
    if (m_items.empty())
        return;
    // The hit is sent from within the old menu's triggered signal, so a handler that opens the
    // menu again must not delete it on the spot.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(&widget());
    // A click on the button closes the menu, and must not open it again.
    m_menu->setAttribute(Qt::WA_NoMouseReplay);
    m_menu->setFont(font());
    m_menu->setMinimumWidth(bounds().width());

    auto* choices = new QActionGroup(m_menu);
    for (int number = 1; number <= itemCount(); ++number) {
        const Item& shown = *item(number);
        QAction* action = m_menu->addAction(toLiteralTitle(shown.title));
        action->setSeparator(shown.isSeparator);
        action->setActionGroup(choices);
        action->setCheckable(true);
        action->setChecked(number == value());
        action->setEnabled(canPick(number));
        if (shown.icon)
            action->setIcon(toMenuIcon(*shown.icon));
        // The menu stays open after this method returns, so the action captures the number and not
        // a reference to the item, which a change to the list would invalidate.
        QObject::connect(action, &QAction::triggered, [=, this] { pick(number, clickCount); });
    }
    m_menu->popup(widget().mapToGlobal(QPoint(0, bounds().height())));
    if (canPick(value()))
        m_menu->setActiveAction(choices->checkedAction());
}

void PopupNode::pick(int number, int clickCount)
{
    // The control or the item may have been disabled since the menu opened.
    if (!isReachable() || !canPick(number))
        return;
    setValue(number);
    hit(clickCount);
}

} // namespace platform
