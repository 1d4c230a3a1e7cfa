/*
 * Connects an edit control to a QLineEdit that holds its text and selection. Callers read and
 * change the field by code through data and setData, which convert between the platform's types
 * and Qt's. The nested widget overrides the context menu and input method events and hands both to
 * the node, so that these do not change the text on their own. The settings and callbacks stored
 * here are used by the editing code when input arrives.
 */
#include "platform/toolbox/controls/FieldNode.h"

#include "platform/toolbox/controls/StaticTextNode.h"

#include <QContextMenuEvent>

namespace platform {

class FieldNode::Widget final : public QLineEdit {
public:
    Widget(FieldNode* node, QWidget* parent)
        : QLineEdit(parent)
        , m_node(node)
    {
        // A drop would put text into the widget without any event, and QLineEdit's default limit
        // of 32767 characters would cut longer texts.
        setAcceptDrops(false);
        setMaxLength(std::numeric_limits<int>::max());
    }

    // Names the base class on purpose: a virtual call would reach the override below, which calls
    // the node's compose, which comes back here without end.
    void showComposition(QInputMethodEvent& event) { QLineEdit::inputMethodEvent(&event); }

private:
    void contextMenuEvent(QContextMenuEvent* event) override { m_node->openMenu(event->globalPos()); }
    void inputMethodEvent(QInputMethodEvent* event) override { m_node->compose(*event); }

    FieldNode* m_node;
};

FieldNode::FieldNode(QWidget* parent)
    : ControlNode(ControlKind::EditText, new Widget(this, parent))
{
}

Result<std::any> FieldNode::data(FourCC code)
{
    switch (code) {
    case tag::kText.code:
    // The text and password codes lead to the same text, so the answer is made with the text tag
    // whichever code was asked for.
    case tag::kPassword.code: return answerFor(tag::kText, text());
    case tag::kTextBytes.code:
    case tag::kPasswordBytes.code: return answerFor(tag::kTextBytes, encodeLossy(text(), kSystemEncoding));
    case tag::kTextHeight.code: return answerFor(tag::kTextHeight, edit().fontMetrics().height());
    case tag::kSelection.code: return answerFor(tag::kSelection, selection());
    case tag::kSelectedText.code: return answerFor(tag::kSelectedText, fromQt(edit().selectedText()));
    case tag::kSelectedTextBytes.code:
        return answerFor(tag::kSelectedTextBytes,
                         encodeLossy(fromQt(edit().selectedText()), kSystemEncoding));
    case tag::kSingleLine.code: return answerFor(tag::kSingleLine, m_singleLine);
    case tag::kKeyScriptBehavior.code: return answerFor(tag::kKeyScriptBehavior, m_keyScript);
    case tag::kPostUpdateProc.code: return answerFor(tag::kPostUpdateProc, m_postUpdate);
    case tag::kValidationProc.code: return answerFor(tag::kValidationProc, m_validation);
    default: return ControlNode::data(code);
    }
}

Status FieldNode::setData(FourCC code, const std::any& value)
{
    switch (code) {
    case tag::kText.code:
    case tag::kPassword.code: setText(valueFor(tag::kText, value)); break;
    case tag::kTextBytes.code:
    case tag::kPasswordBytes.code: setText(fromSystemBytes(valueFor(tag::kTextBytes, value))); break;
    case tag::kSelection.code: setSelection(valueFor(tag::kSelection, value)); break;
    // Replaces the selection, or goes in at the caret if there is none. This calls the widget
    // directly, so the validation callback does not run.
    case tag::kSelectedText.code: edit().insert(toQt(valueFor(tag::kSelectedText, value))); break;
    case tag::kSelectedTextBytes.code:
        edit().insert(toQt(fromSystemBytes(valueFor(tag::kSelectedTextBytes, value))));
        break;
    case tag::kSingleLine.code: m_singleLine = valueFor(tag::kSingleLine, value); break;
    case tag::kKeyScriptBehavior.code:
        m_keyScript = valueFor(tag::kKeyScriptBehavior, value);
        // The hint follows the setting both ways: a value other than kRomanOnlyKeyScript takes it
        // away again.
        edit().setInputMethodHints(
            edit().inputMethodHints().setFlag(Qt::ImhLatinOnly, m_keyScript == kRomanOnlyKeyScript));
        break;
    case tag::kPostUpdateProc.code: m_postUpdate = valueFor(tag::kPostUpdateProc, value); break;
    case tag::kValidationProc.code: m_validation = valueFor(tag::kValidationProc, value); break;
    default: return ControlNode::setData(code, value);
    }
    return kNoError;
}

void FieldNode::setText(StringView text)
{
    // QLineEdit::setText moves the caret to the end and drops the selection and the undo history,
    // so setting the text that is already there must leave the widget alone.
    if (edit().text() != QStringView(text))
        edit().setText(toQt(text));
}

TextSelection FieldNode::selection() const
{
    // Without a selection selectionStart is -1, so the caret stands in for it: a caret at 3 gives
    // the empty range 3 to 3.
    const int start = edit().hasSelectedText() ? edit().selectionStart() : edit().cursorPosition();
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(start + edit().selectionLength())};
}

void FieldNode::setSelection(TextSelection wanted)
{
    // The end is limited to the text and then the start to the end, so the length below cannot be
    // negative. In a text of 5, a wish for 7 to 9 becomes a caret at 5, and 4 to 2 becomes a caret
    // at 2.
    const std::size_t end = std::min<std::size_t>(wanted.end, edit().text().size());
    const std::size_t start = std::min(wanted.start, end);
    if (start == end)
        edit().setCursorPosition(static_cast<int>(end));
    else
        edit().setSelection(static_cast<int>(start), static_cast<int>(end - start));
}

void FieldNode::showComposition(QInputMethodEvent& event)
{
    static_cast<Widget&>(edit()).showComposition(event);
}

void FieldNode::focusArrived(Qt::FocusReason reason)
{
    // A click sets the caret itself, and selecting everything would undo that.
    if (reason != Qt::MouseFocusReason)
        edit().selectAll();
}

void FieldNode::disposed()
{
    // The editing code tests these callbacks before it calls them, so emptying them ends the
    // calls. It also calls them through copies, so a callback may dispose of its own field while
    // it runs.
    m_postUpdate = nullptr;
    m_validation = nullptr;
}

} // namespace platform
