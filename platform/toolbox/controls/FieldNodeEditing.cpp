/*
 * Turns what the user does into text in two stages. Typed keys, pastes and compositions are first
 * sent as events, which gives handlers a chance to act on them; handle then receives the event and
 * does the insertion. Edits that only delete or move the caret can go straight to the widget
 * through letWidgetEdit, which calls the validation callback if the text has changed. Handlers and
 * callbacks may dispose of the field, so its state is asked for again after sending where more
 * work follows.
 */
#include "platform/foundation/PropertyList.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/controls/FieldNode.h"
#include "platform/toolbox/qt/Keys.h"
#include "platform/toolbox/qt/WindowNode.h"

#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

namespace platform {
namespace {

bool isControlCharacter(char16_t character)
{
    return QChar(character).category() == QChar::Other_Control;
}

bool isDeletion(char16_t character)
{
    return character == key::kBackspace || character == key::kDelete;
}

/// Whether the key deletes a character or moves the caret by one, and does no more. With Shift an arrow
/// selects, which handlers that put the caret after "the new text" would undo.
bool isPlainEditingKey(const KeyStroke& stroke)
{
    // Arrow keys can carry the keypad modifier on some platforms, so it does not count as a held
    // key. Shift with Backspace is let through because it still deletes one character.
    const Qt::KeyboardModifiers held = stroke.event.modifiers() & ~Qt::KeypadModifier;
    if (stroke.character == key::kBackspace && held == Qt::ShiftModifier)
        return true;
    return held == Qt::NoModifier && (isDeletion(stroke.character) || arrowStep(stroke.character) != 0);
}

bool isPasteKey(const KeyStroke& stroke)
{
    // The second test accepts a capital V with Control held even where the platform's paste
    // shortcut does not match it.
    return stroke.event.matches(QKeySequence::Paste)
           || (stroke.character == u'V' && stroke.event.modifiers().testFlag(Qt::ControlModifier));
}

} // namespace

void FieldNode::keyPressed(const KeyStroke& stroke)
{
    const QKeyEvent& key = stroke.event;
    // Pasting has to be caught first, because the widget would otherwise answer the shortcut by
    // inserting the clipboard itself.
    if (isPasteKey(stroke))
        return sendPaste();
    if (isPlainEditingKey(stroke))
        return sendTextForKey(stroke, {&stroke.character, 1});
    if (!isControlCharacter(stroke.character) && !key.modifiers().testFlag(Qt::ControlModifier))
        return sendTextForKey(stroke, fromQt(key.text()));
    // These two would bring text back unchecked.
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo))
        return;
    // The copy of the key carries no text, so the widget can act on it as a command, such as Shift
    // with an arrow, but has no character to insert.
    QKeyEvent withoutText(QEvent::KeyPress, key.key(), key.modifiers());
    letWidgetEdit([&] { forward(withoutText); });
}

void FieldNode::openMenu(QPoint onScreen)
{
    if (isReachable())
        window()->setFocus(this, Qt::MouseFocusReason);
    // Asked a second time because moving the focus can change the answer.
    if (!isReachable())
        return;
    // Deletion waits for the event loop, so a menu whose action is still running is not destroyed
    // under it. The edit widget owns the new menu.
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(&edit());
    // Concealed text can be neither cut nor copied, since its echo mode is not Normal.
    const bool canCopy = edit().hasSelectedText() && edit().echoMode() == QLineEdit::Normal;
    const auto add = [&](StringView title, bool enabled, auto action) {
        m_menu->addAction(toQt(title), action)->setEnabled(enabled);
    };
    add(u"Cut", canCopy, [this] { letWidgetEdit([this] { edit().cut(); }); });
    add(u"Copy", canCopy, [this] { edit().copy(); });
    add(u"Paste", currentScrap().value_or(Scrap()).unicodeText.has_value(), [this] { sendPaste(); });
    add(u"Select All", !edit().text().isEmpty(), [this] { edit().selectAll(); });
    m_menu->popup(onScreen);
}

void FieldNode::compose(const QInputMethodEvent& update)
{
    if (!isReachable())
        return;
    if (!update.commitString().isEmpty() || update.replacementLength() > 0) {
        // Committing an empty string removes the range to be replaced and ends the provisional
        // text. The committed text itself then travels as an event, like typed text.
        QInputMethodEvent clearing;
        clearing.setCommitString({}, update.replacementStart(), update.replacementLength());
        letWidgetEdit([&] { showComposition(clearing); });
        sendInputUpdate(update.commitString(), true);
    }
    if (isDisposed())
        return;
    QInputMethodEvent provisional(update.preeditString(), update.attributes());
    // A commit without further provisional text was already cleared above. If both strings are
    // empty the composition was cancelled, and the widget must still be told so that it removes
    // what it shows.
    if (!update.preeditString().isEmpty() || update.commitString().isEmpty())
        letWidgetEdit([&] { showComposition(provisional); });
    sendInputUpdate(update.preeditString(), false);
}

void FieldNode::sendPaste()
{
    Event paste = commandEvent(command::kPaste);
    send(paste);
}

void FieldNode::sendTextForKey(const KeyStroke& stroke, StringView text)
{
    Event typed(event::kTextForKey);
    typed.set(parameter::kText, String(text)).set(parameter::kModifiers, modifiersOf(stroke.event));
    send(typed);
}

void FieldNode::sendInputUpdate(const QString& text, bool isFinal)
{
    if (text.isEmpty())
        return;
    const bool isJapanese = QGuiApplication::inputMethod()->locale().language() == QLocale::Japanese;
    // The fixed length counts bytes and says how much of the text is final. Two committed UTF-16
    // units give 4, which handle divides back into 2 units to insert; provisional text gives 0, so
    // nothing of it is inserted.
    Event update(event::kTextInputUpdate);
    update.set(parameter::kText, fromQt(text))
        .set(parameter::kFixedLength, isFinal ? text.size() * sizeof(char16_t) : 0)
        .set(parameter::kScript, isJapanese ? kJapaneseScript : 0)
        .set(parameter::kLanguage, isJapanese ? kJapaneseLanguage : 0);
    send(update);
}

Status FieldNode::handle(Event& unhandled)
{
    // An event without text counts as empty, which typeText and insertComposed ignore.
    const String text = unhandled.get(parameter::kText).value_or(String());
    if (unhandled.type() == event::kTextForKey)
        typeText(text);
    else if (unhandled.type() == event::kTextInputUpdate)
        insertComposed(text.substr(0, unhandled.get(parameter::kFixedLength).value_or(0) / sizeof(char16_t)));
    else if (unhandled.type() == event::kCommand && unhandled.get(parameter::kCommand) == command::kPaste)
        paste();
    else
        return ControlNode::handle(unhandled);
    return kNoError;
}

void FieldNode::typeText(StringView text)
{
    if (text.empty())
        return;
    // The first character decides. Ordinary text is inserted whole, a deletion or arrow becomes a
    // key press for the widget again, and any other control character is dropped.
    if (!isControlCharacter(text.front())) {
        insert(text);
    } else if (isDeletion(text.front()) || arrowStep(text.front()) != 0) {
        QKeyEvent key = makeKeyEvent(QEvent::KeyPress, text.substr(0, 1));
        forward(key);
    }
}

void FieldNode::insertComposed(StringView composed)
{
    if (composed.empty())
        return;
    // Taken before the insertion, which replaces the selection and moves the caret. Composing 3
    // units over a selection from 4 to 6 reports the range 4 to 7, which is right only because
    // insert keeps the length.
    const std::size_t start = selection().start;
    insert(composed);
    if (const PostUpdateProc postUpdate = m_postUpdate)
        callOut([&] { postUpdate(text(), {start, start + composed.size()}, control()); });
}

void FieldNode::paste()
{
    const String pasted = currentScrap().value_or(Scrap()).unicodeText.value_or(String());
    if (pasted.empty() || isDisposed())
        return;
    insert(pasted);
    validate();
}

/// What the user enters is what a file will give back. Characters are replaced one for one, because whoever
/// checks the text afterwards counts on its length.
void FieldNode::insert(StringView entered)
{
    String text = withXmlCharactersOnly(entered);
    // A carriage return followed by a line feed becomes two spaces, not one, to keep the length.
    if (m_singleLine)
        std::ranges::replace_if(
            text, [](char16_t unit) { return unit == u'\n' || unit == u'\r'; }, u' ');
    edit().insert(toQt(text));
}

void FieldNode::letWidgetEdit(const std::function<void()>& change)
{
    const QString before = edit().text();
    change();
    // Moving the caret or selecting leaves the text equal, and then no validation is due.
    if (edit().text() != before)
        validate();
}

void FieldNode::validate()
{
    if (const ValidationProc validation = m_validation)
        callOut([&] { validation(control()); });
}

} // namespace platform
