#include "platform/toolbox/Alert.h"

#include "platform/toolbox/controls/Buttons.h"
#include "platform/toolbox/controls/ControlFactory.h"
#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Startup.h"

#include <QScopedValueRollback>

namespace platform {
namespace {

constexpr int kWidth = 420;
constexpr int kMargin = 18;
constexpr int kGap = 8;
constexpr int kIconSize = 48;
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;
/// A text longer than this is cut off, so that the buttons stay on the screen.
constexpr int kMaxTextHeight = 420;

/// Returns the text's bottom.
int addText(ControlNode& root, ControlID id, StringView text, ControlFont font, int left, int top)
{
    ControlNode& label = addControl(root, ControlKind::StaticText, {top, left, top, kWidth - kMargin});
    label.id = id;
    label.setTitle(text);
    label.control().setData(tag::kFontStyle, {.font = font});
    const int height = text.empty() ? 0 : std::min(label.bestSize().height(), kMaxTextHeight);
    label.setBounds(label.bounds().resizedTo(label.bounds().width(), height));
    return label.bounds().bottom;
}

/// Returns the bottom of it all.
int addContent(ControlNode& root, AlertType type, StringView message, StringView explanation)
{
    Rect icon{kMargin, 0, kMargin, 0};
    if (type != AlertType::Plain) {
        icon = icon.offsetBy(kMargin, 0).resizedTo(kIconSize, kIconSize);
        addControl(root, ControlKind::Icon, icon)
            .control()
            .setData(tag::kIconResourceID, static_cast<std::int16_t>(type));
    }
    const int left = icon.right + kMargin;
    const int messageEnd =
        addText(root, kAlertMessage, message, ControlFont::System, left, kMargin + kGap / 2);
    const int textEnd = addText(root, kAlertExplanation, explanation, ControlFont::Small, left,
                                messageEnd + (explanation.empty() ? 0 : kGap));
    return std::max(icon.bottom, textEnd);
}

/// From left to right, ending at the right margin. Returns the width that the window needs.
int addButtons(ControlNode& root, const AlertParameters& parameters, int top)
{
    struct Choice {
        AlertItem item;
        std::optional<String> text;
        StringView ownLabel;
    };
    const Choice choices[] = {
        {kAlertHelp, parameters.helpButton ? std::optional(String()) : std::nullopt, u"Help"},
        {kAlertOther, parameters.otherText, u"Don't Save"},
        {kAlertCancel, parameters.cancelText, u"Cancel"},
        {kAlertOK, parameters.defaultText, u"OK"},
    };

    ControlNode& row = addControl(root, ControlKind::UserPane, {});
    int left = 0;
    for (const Choice& choice : choices) {
        if (!choice.text)
            continue;
        ControlNode& button = addControl(row, ControlKind::PushButton, {});
        button.id = {kAlertSignature, choice.item};
        button.setTitle(choice.text->empty() ? choice.ownLabel : *choice.text);
        button.setBounds(
            {0, left, kButtonHeight, left + std::max(kButtonWidth, button.bestSize().width() + kMargin)});
        left = button.bounds().right + kGap;
    }
    const int rowWidth = left - kGap;
    const int width = std::max(kWidth, rowWidth + 2 * kMargin);
    row.setBounds({top, width - kMargin - rowWidth, top + kButtonHeight, width - kMargin});
    return width;
}

} // namespace

Alert::Alert(AlertType type, StringView message, StringView explanation, const AlertParameters& parameters)
{
    if (!isToolboxStarted())
        return;
    const std::shared_ptr<WindowNode> window = Desktop::instance().createWindow();
    m_window = window->reference();
    const int buttonsTop = addContent(window->root(), type, message, explanation) + kMargin;
    window->resize(addButtons(window->root(), parameters, buttonsTop), buttonsTop + kButtonHeight + kMargin);
    window->windowClass = WindowClass::Alert;
    window->defaultButton = button(parameters.defaultButton);
    window->cancelButton = button(parameters.cancelButton);
    if (const auto marked = nodeOf<ButtonNode>(window->defaultButton))
        marked->markAsDefault();

    m_window.setTitle(m_parent.title());
    m_window.centerOnScreenOf(m_parent);
    m_handler = m_window.installHandler(
        {event::kKeyDown, event::kKeyRepeat, event::kWindowActivated, event::kControlHit, event::kCommand},
        [this](HandlerCall&, Event& event) { return handle(event); });
}

Alert::~Alert()
{
    m_window.dispose();
    if (m_parent.isVisible() && frontWindow() != m_parent)
        m_parent.select();
}

AlertItem Alert::run(const Filter& filter)
{
    if (!m_window)
        return 0;
    const bool isOutermost = m_filter == nullptr;
    m_window.show();
    m_window.select();

    const QScopedValueRollback<const Filter*> filtering(m_filter, &filter);
    if (AlertItem item = 0; isOutermost && filter && filter(*this, Event(kAlertIdleEvent), item))
        return item;
    m_item = 0;
    m_window.runModal();
    return m_item;
}

Status Alert::handle(const Event& event)
{
    AlertItem item = 0;
    if (event.type() == event::kControlHit)
        item = static_cast<AlertItem>(event.get(parameter::kControl).value_or(Control()).id().id);
    else if (event.type() == event::kCommand)
        item = event.get(parameter::kCommand) == command::kClose ? closeBoxItem() : 0;
    else if (!m_filter || !*m_filter || !(*m_filter)(*this, event, item))
        return kEventNotHandled;

    if (item != 0) {
        m_item = item;
        m_window.quitModal();
    }
    return kNoError;
}

AlertItem Alert::closeBoxItem() const
{
    if (button(kAlertCancel))
        return kAlertCancel;
    return button(kAlertOther) ? 0 : kAlertOK;
}

bool Alert::standardFilter(Alert& alert, const Event& event, AlertItem& item)
{
    if (event.type() != event::kKeyDown)
        return false;
    const char16_t character = event.get(parameter::kCharacter).value_or(0);
    Control answer;
    if (character == key::kReturn || character == key::kEnter)
        answer = alert.window().defaultButton();
    else if (character == key::kEscape)
        answer = alert.window().cancelButton();
    if (answer)
        item = static_cast<AlertItem>(answer.id().id);
    return static_cast<bool>(answer);
}

} // namespace platform
