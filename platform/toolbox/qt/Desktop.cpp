#include "platform/toolbox/qt/Desktop.h"

#include "platform/toolbox/Application.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

#include <algorithm>

namespace platform {

Desktop& Desktop::instance()
{
    // Never destroyed: statics elsewhere may refer to windows until the end.
    static auto* const desktop = new Desktop;
    return *desktop;
}

std::shared_ptr<WindowNode> Desktop::createWindow()
{
    sweep();
    auto window = std::make_shared<WindowNode>();
    m_entries.push_back({window});
    return window;
}

std::shared_ptr<WindowNode> Desktop::windowOf(const QWidget& widget) const
{
    const QWidget* top = &widget;
    while (top->parentWidget())
        top = top->parentWidget();
    for (const Entry& entry : m_entries) {
        if (&entry.window->frame() == top)
            return entry.window;
    }
    return nullptr;
}

void Desktop::sweep()
{
    const auto isGarbage = [](const Entry& entry) {
        return entry.window->isDisposed() && entry.window.use_count() == 1;
    };
    // Dying widgets get events, which look at the entries: those must be in order by then.
    std::vector<Entry> garbage;
    const auto firstGarbage = std::partition(m_entries.begin(), m_entries.end(), std::not_fn(isGarbage));
    std::move(firstGarbage, m_entries.end(), std::back_inserter(garbage));
    m_entries.erase(firstGarbage, m_entries.end());
}

void Desktop::abandonWindows()
{
    // With none in front, none is activated.
    m_order.clear();
    for (const Entry& entry : std::vector(m_entries))
        entry.window->dispose();
    sweep();
}

const Desktop::Entry& Desktop::entryOf(const WindowNode& window) const
{
    return *std::ranges::find_if(m_entries,
                                 [&](const Entry& entry) { return entry.window.get() == &window; });
}

Desktop::Entry& Desktop::entryOf(const WindowNode& window)
{
    return const_cast<Entry&>(std::as_const(*this).entryOf(window));
}

void Desktop::raise(WindowNode& window)
{
    if (Entry& entry = entryOf(window); entry.firstShown == 0)
        entry.firstShown = ++m_shownCount;
    std::erase(m_order, &window);
    m_order.insert(m_order.begin(), &window);
}

void Desktop::withdraw(WindowNode& window)
{
    std::erase(m_order, &window);
    if (m_active == &window)
        m_active = nullptr;
}

void Desktop::activateFront(const WindowNode* hasKeyboard)
{
    if (m_order.empty() || m_order.front() == m_active)
        return;
    const std::shared_ptr<WindowNode> window = m_order.front()->shared_from_this();
    m_active = window.get();

    // Two windows whose handlers select each other would never stop.
    if (!std::exchange(entryOf(*window).isBeingActivated, true)) {
        window->announce(event::kWindowActivated);
        entryOf(*window).isBeingActivated = false;
    }
    // The window system hears only of the outcome: its late answer to a request that a handler has
    // overruled would look like the user's doing, and set the handler off again.
    if (m_active == window.get() && m_active != hasKeyboard) {
        entryOf(*window).awaitsKeyboard = !window->frame().isActiveWindow();
        window->frame().raise();
        window->frame().activateWindow();
    }
}

void Desktop::turnTo(WindowNode& window)
{
    if (!window.isVisible())
        return;
    if (window.acceptsInput())
        raise(window);
    m_active = nullptr;
    activateFront(window.frame().isActiveWindow() ? &window : nullptr);
}

void Desktop::keyboardArrived(WindowNode& window)
{
    // Off the screen there is no user, only late echoes of the toolbox's own requests.
    static const bool hasUser = QGuiApplication::platformName() != u"offscreen";
    if (!std::exchange(entryOf(window).awaitsKeyboard, false) && hasUser)
        turnTo(window);
}

void Desktop::runModal(WindowNode& window)
{
    m_modal.push_back(&window);
    window.show();
    runEventLoop([&] { return std::ranges::find(m_modal, &window) == m_modal.end(); });
}

void Desktop::endModal(const WindowNode& window)
{
    std::erase(m_modal, &window);
}

bool Desktop::letsInputReach(const WindowNode& window) const
{
    if (m_refusesInput)
        return false;
    return m_modal.empty() || entryOf(window).firstShown >= entryOf(*m_modal.back()).firstShown;
}

void Desktop::withoutInput(const std::function<void()>& work)
{
    const QScopedValueRollback refusing(m_refusesInput, true);
    work();
}

} // namespace platform
