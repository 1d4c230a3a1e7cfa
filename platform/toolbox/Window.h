#pragma once

#include "platform/toolbox/Control.h"

namespace platform {

class WindowNode;

enum class WindowClass { Alert = 1, MovableModal = 4, Document = 6 };

/// A reference to a window, which lives until it is disposed. After that the reference is false and inert,
/// like those to the window's controls.
class Window {
public:
    Window() = default;
    explicit Window(std::weak_ptr<WindowNode>);

    explicit operator bool() const;
    bool operator==(const Window&) const;

    /// Also from inside one of the window's own handlers. Ends its modal loop and activates the window
    /// that comes to the front.
    void dispose() const;

    Control root() const;
    Control findControl(ControlID id) const { return root().find(id); }
    Control defaultButton() const;
    Control cancelButton() const;

    Control keyboardFocus() const;
    /// No control clears the focus. A field that gets it from code has its whole text selected.
    void setKeyboardFocus(const Control&) const;

    String title() const;
    void setTitle(StringView) const;
    /// Chooses the window's frame. Only `runModal` makes a window modal.
    void setClass(WindowClass) const;
    FourCC referenceConstant() const;
    void setReferenceConstant(FourCC) const;

    /// The content in the window's own coordinates: top and left are 0.
    Rect portBounds() const;
    void resizeContent(int width, int height) const;
    /// The window with its frame, on the screen.
    Rect structureBounds() const;
    void setStructureBounds(const Rect&) const;
    /// Centres the window on the screen of `parent`, which it then stays above, or on the main screen.
    void centerOnScreenOf(const Window& parent) const;

    bool isVisible() const;
    /// A window that was hidden comes to the front and is activated.
    void show() const;
    void hide() const;
    /// Brings the window to the front and activates it.
    void select() const;
    /// Draws at once what waits to be drawn, for code that is about to block.
    void flush() const;

    /// Blocks, with input going to this window and those shown after it alone, until `quitModal` or
    /// `dispose`. Returns at once for a window that is gone.
    void runModal() const;
    void quitModal() const;

    InstalledHandler installHandler(std::vector<EventType>, EventHandler) const;
    Status send(Event&) const;

    /// For the toolbox itself; null for an inert reference.
    std::shared_ptr<WindowNode> node() const;

private:
    std::weak_ptr<WindowNode> m_node;
};

/// The visible windows, the front one first.
std::vector<Window> visibleWindows();
Window frontWindow();

} // namespace platform
