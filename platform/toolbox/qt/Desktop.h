#pragma once

#include "platform/toolbox/qt/WindowNode.h"

namespace platform {

/// All the windows: their lifetime, their order, the active one and the modal ones. The toolbox keeps these
/// itself and only tells the window system, so that they are the same with any window manager or none.
class Desktop {
public:
    static Desktop& instance();

    std::shared_ptr<WindowNode> createWindow();
    /// The window that a widget or its menu belongs to, disposed or not.
    std::shared_ptr<WindowNode> windowOf(const QWidget&) const;
    /// Destroys the disposed windows that no call in progress holds on to.
    void sweep();
    /// At exit: disposes the windows that are left, without a word to their handlers.
    void abandonWindows();

    /// The front one first.
    const std::vector<WindowNode*>& visibleWindows() const { return m_order; }
    void raise(WindowNode&);
    void withdraw(WindowNode&);
    /// Activates the front window, unless it is the active one. The window system need not be asked for the
    /// window that `hasKeyboard`.
    void activateFront(const WindowNode* hasKeyboard = nullptr);
    /// The user has turned to the window. If it is behind a modal one, that is activated in its place.
    void turnTo(WindowNode&);
    /// The window system has given the window the keyboard, at the user's wish or at the toolbox's.
    void keyboardArrived(WindowNode&);

    void runModal(WindowNode&);
    void endModal(const WindowNode&);
    bool letsInputReach(const WindowNode&) const;
    /// Runs `work` with all input refused.
    void withoutInput(const std::function<void()>& work);

private:
    struct Entry {
        std::shared_ptr<WindowNode> window;
        std::uint64_t firstShown = 0;
        bool awaitsKeyboard = false;
        bool isBeingActivated = false;
    };

    Entry& entryOf(const WindowNode&);
    const Entry& entryOf(const WindowNode&) const;

    std::vector<Entry> m_entries;
    std::vector<WindowNode*> m_order;
    std::vector<const WindowNode*> m_modal; ///< the innermost last
    const WindowNode* m_active = nullptr;
    std::uint64_t m_shownCount = 0;
    bool m_refusesInput = false;
};

} // namespace platform
