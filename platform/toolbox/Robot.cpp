/*
 * Drives windows and controls by sending made-up Qt events to their widgets. An action first
 * resolves its reference to a node that can take input, then asks the control for a point and
 * clicks there, or sends keys to the window's frame. A choice from a menu takes two steps: one
 * event opens the menu, then Return goes to the popup that is active. Grabbing and the search for
 * clipped controls only read, so they also work on windows that accept no input.
 */
#include "platform/toolbox/Robot.h"

#include "platform/toolbox/controls/FieldNode.h"
#include "platform/toolbox/controls/ListNode.h"
#include "platform/toolbox/controls/PopupNode.h"
#include "platform/toolbox/controls/TabsNode.h"
#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Keys.h"
#include "platform/toolbox/qt/Pictures.h"

#include <QApplication>
#include <QMenu>

#include <algorithm>

namespace platform::robot {
namespace {

/// Null unless the control is of that class and a person could work it now.
template <typename Node = ControlNode>
std::shared_ptr<Node> reachable(const Control& control)
{
    auto node = nodeOf<Node>(control);
    return node && node->isReachable() ? node : nullptr;
}

std::shared_ptr<WindowNode> reachable(const Window& window)
{
    auto node = window.node();
    return node && node->acceptsInput() ? node : nullptr;
}

bool clickAt(ControlNode& control, std::optional<QPoint> position, int clickCount = 1)
{
    if (!position)
        return false;
    // Held across press and release, since the press may set off a handler that disposes the
    // window.
    const std::shared_ptr<WindowNode> keepsTheWidget = control.window()->shared_from_this();
    QWidget& widget = control.widget();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held) {
        QMouseEvent event(type, *position, widget.mapToGlobal(*position), Qt::LeftButton, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    };
    // Qt sends the second click of a double as a DblClick in place of the press, so a count of 2
    // gives DblClick and release.
    send(clickCount > 1 ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    return true;
}

bool strike(const Window& target, StringView character, std::uint32_t modifiers = 0)
{
    const auto window = reachable(target);
    if (!window)
        return false;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event = makeKeyEvent(type, character, modifiers);
        QApplication::sendEvent(&window->frame(), &event);
    }
    return true;
}

bool typeInto(const Window& window, StringView text)
{
    if (!reachable(window))
        return false;
    // A surrogate pair goes as one stroke: a text of one emoji has size 2 and a high surrogate in
    // front, so the loop runs once. The window is looked up anew for each stroke, and once a key
    // has closed it the remaining ones send nothing.
    while (!text.empty()) {
        const std::size_t length = text.size() > 1 && QChar::isHighSurrogate(text.front()) ? 2 : 1;
        strike(window, text.substr(0, length));
        text.remove_prefix(length);
    }
    return true;
}

/// Picks an item, counted from 0, of the menu that is open.
bool pickFromMenu(int index)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    // An index beyond the end, or a negative one, gives null here.
    QAction* action = menu->actions().value(index);
    if (!action || !action->isEnabled()) {
        // A menu left open would take the input meant for later actions.
        menu->close();
        return false;
    }
    // Return triggers the active action, so the item has to be made active first.
    menu->setActiveAction(action);
    QKeyEvent enter = makeKeyEvent(QEvent::KeyPress, {&key::kReturn, 1});
    QApplication::sendEvent(menu, &enter);
    return true;
}

bool useContextMenu(const Control& control, FieldNode::MenuItem item)
{
    const auto field = reachable<FieldNode>(control);
    if (!field)
        return false;
    const QPoint center = field->widget().rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, center, field->widget().mapToGlobal(center));
    QApplication::sendEvent(&field->widget(), &event);
    // The enumerator's value is the index in the menu, so MenuItem has to keep the order in which
    // the field fills its menu.
    return pickFromMenu(static_cast<int>(item));
}

bool choosePopupItem(PopupNode& popup, StringView title)
{
    // The popup counts its items from 1 and the menu from 0: item 3 is picked as index 2. Among
    // equal titles the first that can be picked wins. The click has to return with the menu still
    // open, or pickFromMenu finds none.
    for (int number = 1; number <= popup.itemCount(); ++number) {
        if (popup.item(number)->title == title && popup.canPick(number))
            return clickAt(popup, popup.locate(0)) && pickFromMenu(number - 1);
    }
    return false;
}

void collectClipped(ControlNode& control, std::vector<Control>& clipped)
{
    // A hidden control ends the descent, so nothing inside it is reported either.
    if (!control.isVisible())
        return;
    if (control.isClipped())
        clipped.push_back(control.control());
    for (const auto& child : control.children())
        collectClipped(*child, clipped);
}

} // namespace

bool click(const Control& control, int clickCount)
{
    const auto node = reachable(control);
    if (!node || !clickAt(*node, node->locate(0), clickCount))
        return false;
    // A popup's menu would keep all further input to itself.
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    return true;
}

bool clickPart(const Control& control, ControlPart part)
{
    const auto node = reachable(control);
    // Part 0 is refused because locate takes it for the control as a whole.
    return node && part != 0 && clickAt(*node, node->locate(part));
}

bool choose(const Control& control, StringView title)
{
    if (const auto popup = reachable<PopupNode>(control))
        return choosePopupItem(*popup, title);
    if (const auto tabs = reachable<TabsNode>(control)) {
        // Tab parts count from 1: the second title is found at offset 1 and gives part 2. An
        // unknown title gives the number of tabs plus 1, which locate has to answer with no point.
        const auto found = std::ranges::find(tabs->titles(), title);
        return clickPart(control, static_cast<ControlPart>(found - tabs->titles().begin() + 1));
    }
    if (control.kind() == ControlKind::RadioGroup) {
        for (const Control& radio : control.children()) {
            if (radio.title() == title)
                return click(radio);
        }
    }
    return false;
}

bool selectRow(const Control& control, std::size_t row)
{
    const auto list = reachable<ListNode>(control);
    // These bounds also keep the cast and the subtraction below in range: row 1 becomes index 0.
    if (!list || row < 1 || row > list->items().size())
        return false;
    const int index = static_cast<int>(row) - 1;
    // The row is scrolled into view first, so that there is a place in the widget to click.
    list->view().reveal(index, DataBrowser::Reveal::Nearest);
    return clickAt(*list, list->view().positionOf(index));
}

bool replaceText(const Control& field, StringView text)
{
    const Window window = field.window();
    // The focus is compared after the click, so that no key is sent when the field did not take
    // it.
    if (field.kind() != ControlKind::EditText || !click(field) || window.keyboardFocus() != field)
        return false;
    strike(window, u"a", key::kCommandModifier);
    // An empty text would send no key at all and leave the selected content; Backspace deletes it.
    return typeInto(window, text.empty() ? StringView(&key::kBackspace, 1) : text);
}

bool type(StringView text)
{
    return typeInto(frontWindow(), text);
}

bool pressKey(char16_t character, std::uint32_t modifiers)
{
    return strike(frontWindow(), {&character, 1}, modifiers);
}

bool compose(StringView text)
{
    const auto field = reachable<FieldNode>(frontWindow().keyboardFocus());
    if (!field)
        return false;
    // With a commit string alone the text goes in at once, without a stage of preliminary text.
    QInputMethodEvent event;
    event.setCommitString(toQt(text));
    QApplication::sendEvent(&field->widget(), &event);
    return true;
}

bool pasteWithMouse(const Control& field)
{
    return useContextMenu(field, FieldNode::MenuItem::Paste);
}

bool cutWithMouse(const Control& field)
{
    return useContextMenu(field, FieldNode::MenuItem::Cut);
}

bool activate(const Window& window)
{
    const auto node = reachable(window);
    if (node)
        Desktop::instance().turnTo(*node);
    return node != nullptr;
}

bool clickCloseBox(const Window& window)
{
    const auto node = reachable(window);
    if (!node)
        return false;
    // The true returned below tells that the event was delivered, not that the window has closed.
    QCloseEvent event;
    QApplication::sendEvent(&node->frame(), &event);
    return true;
}

std::optional<Image> grab(const Window& window)
{
    const auto node = window.node();
    // An empty frame has no pixels to grab, so it counts as no picture.
    if (!node || node->frame().size().isEmpty())
        return std::nullopt;
    return Image(std::make_shared<const Image::Pixels>(Image::Pixels{node->frame().grab().toImage()}));
}

bool saveScreenshot(const Window& window, const std::filesystem::path& pngFile)
{
    const std::optional<Image> image = grab(window);
    return image && image->pixels().image.save(QString::fromStdString(pngFile), "png");
}

std::vector<Control> clippedControls(const Window& window)
{
    std::vector<Control> clipped;
    if (const auto node = window.node())
        collectClipped(node->root(), clipped);
    return clipped;
}

} // namespace platform::robot
