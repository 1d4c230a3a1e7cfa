#pragma once

#include "platform/toolbox/qt/ControlNode.h"

#include <QLineEdit>

class QMenu;

namespace platform {

/// An edit field. The widget holds the text and the selection, but never puts text in by itself: whatever
/// is typed, pasted or composed goes round as an event, and the field's own handling of that inserts it.
class FieldNode final : public ControlNode {
public:
    /// The items of the context menu, in their order.
    enum class MenuItem { Cut, Copy, Paste, SelectAll };

    explicit FieldNode(QWidget* parent);

    void concealText() { edit().setEchoMode(QLineEdit::Password); }

    Result<std::any> data(FourCC) override;
    Status setData(FourCC, const std::any&) override;
    Focus focusPolicy() const override { return Focus::ByTabOrClick; }
    void focusArrived(Qt::FocusReason) override;
    void keyPressed(const KeyStroke&) override;

private:
    class Widget;

    QLineEdit& edit() const { return static_cast<QLineEdit&>(widget()); }
    String text() const { return fromQt(edit().text()); }
    void setText(StringView);
    TextSelection selection() const;
    void setSelection(TextSelection);

    void openMenu(QPoint onScreen);
    void compose(const QInputMethodEvent&);
    /// Has the widget deal with an input method's event that commits no text.
    void showComposition(QInputMethodEvent&);
    void sendPaste();
    void sendTextForKey(const KeyStroke&, StringView text);
    void sendInputUpdate(const QString& text, bool isFinal);

    Status handle(Event&) override;
    void typeText(StringView);
    void insertComposed(StringView);
    void paste();
    void insert(StringView);
    /// Lets the widget change the text in a way that can only delete, and has the outcome validated.
    void letWidgetEdit(const std::function<void()>& change);
    void validate();
    void disposed() override;

    bool m_singleLine = false;
    FourCC m_keyScript = 0;
    PostUpdateProc m_postUpdate;
    ValidationProc m_validation;
    QMenu* m_menu = nullptr;
};

} // namespace platform
