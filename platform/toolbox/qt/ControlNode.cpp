/*
 * Holds the state that controls share and carries changes over to the Qt widget. The setters store
 * a change and then call a virtual hook or update the widget, and mostly do nothing when the state
 * stays the same. Whether the user can work a control depends on its own flags, those of its
 * ancestors and its window. Data tags not handled here or in a subclass end in an error.
 */
#include "platform/toolbox/qt/ControlNode.h"

#include "platform/foundation/Bundle.h"
#include "platform/toolbox/qt/Theme.h"
#include "platform/toolbox/qt/WindowNode.h"

#include <QTextDocument>

#include <algorithm>

namespace platform {

ControlNode::ControlNode(ControlKind kind, QWidget* widget)
    : m_kind(kind)
    , m_widget(widget)
{
    // The window moves the focus itself.
    m_widget->setFocusPolicy(Qt::NoFocus);
}

void ControlNode::setTitle(StringView title)
{
    if (title == m_title)
        return;
    m_title = title;
    titleChanged();
}

void ControlNode::setValue(std::int32_t value)
{
    // In a chooser with the range 1 to 5, 0 stays 0 while 9 becomes 5; other controls would turn 0
    // into 1.
    if (value != 0 || !isChooser())
        value = std::clamp(value, m_minimum, m_maximum);
    if (std::exchange(m_value, value) != value)
        valueChanged();
}

void ControlNode::setRange(std::int32_t minimum, std::int32_t maximum)
{
    // A maximum below the minimum is raised to it, as std::clamp needs ordered limits.
    maximum = std::max(minimum, maximum);
    if (minimum == m_minimum && maximum == m_maximum)
        return;
    m_minimum = minimum;
    m_maximum = maximum;
    setValue(m_value);
    // The hook must run even if the value still fits, because widgets show the range too. When the
    // value was clamped, it runs twice.
    valueChanged();
}

void ControlNode::setVisible(bool visible)
{
    if (std::exchange(m_visible, visible) == visible)
        return;
    m_widget->setVisible(visible);
    m_window->showFocus();
}

void ControlNode::setEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    showUsability();
    Event changed = makeEvent(event::kControlEnabledStateChanged);
    send(changed);
}

void ControlNode::setActive(bool active)
{
    if (std::exchange(m_active, active) != active)
        showUsability();
}

void ControlNode::showUsability()
{
    // Just the node's own flags go to the widget, since Qt disables child widgets along with their
    // parent.
    m_widget->setEnabled(m_enabled && m_active);
    m_window->showFocus();
}

bool ControlNode::isVisibleInWindow() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInWindow());
}

bool ControlNode::isUsable() const
{
    return m_enabled && m_active && (!m_parent || m_parent->isUsable());
}

bool ControlNode::isReachable() const
{
    return m_window && m_window->acceptsInput() && isVisibleInWindow() && isUsable();
}

Result<std::any> ControlNode::data(FourCC code)
{
    switch (code) {
    case tag::kFontStyle.code: return answerFor(tag::kFontStyle, m_fontStyle);
    case tag::kHelpContent.code: return answerFor(tag::kHelpContent, m_help);
    default: return Failure{kControlDataNotSupported};
    }
}

Status ControlNode::setData(FourCC code, const std::any& value)
{
    switch (code) {
    case tag::kFontStyle.code: {
        const FontStyle& style = valueFor(tag::kFontStyle, value);
        // Fields that the new style leaves out keep their earlier setting.
        if (style.font)
            m_fontStyle.font = style.font;
        if (style.foreground)
            m_fontStyle.foreground = style.foreground;
        fontStyleChanged();
        return kNoError;
    }
    case tag::kHelpContent.code: setHelp(valueFor(tag::kHelpContent, value)); return kNoError;
    default: return kControlDataNotSupported;
    }
}

void ControlNode::fontStyleChanged()
{
    if (m_fontStyle.font)
        m_widget->setFont(theme::font(*m_fontStyle.font));
    if (m_fontStyle.foreground) {
        QPalette palette = m_widget->palette();
        // Widgets differ in which of these roles they draw their text with.
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, toQt(*m_fontStyle.foreground));
        m_widget->setPalette(palette);
    }
}

void ControlNode::setHelp(const HelpContent& help)
{
    m_help = help;
    String text = help.minimum.value_or(help.maximum.value_or(String()));
    if (help.kind == HelpContent::Kind::LocalizableKey) {
        // Without a bundle or a translation, the key itself is shown.
        if (const auto bundle = Bundle::find(bundleIdentifier))
            text = bundle->localizedString(text, u"Localizable").value_or(text);
    }
    const QString tip = toQt(text);
    // Qt would render a tip that looks like markup, so such text is escaped to appear literally.
    m_widget->setToolTip(Qt::mightBeRichText(tip) ? Qt::convertFromPlainText(tip) : tip);
}

} // namespace platform
