/*
 * Gives the application one fixed look on top of Qt's Fusion style. apply() installs the style and
 * the standard font, and the style replaces whatever palette Qt hands it for polishing with the
 * one built here.
 */
#include "platform/toolbox/qt/Theme.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>

namespace platform::theme {
namespace {

constexpr QRgb kWindow = 0xefeff0;
constexpr QRgb kStripe = 0xf4f6f9;
// The note icon in Pictures.cpp has the same value as its fill, written out there separately.
constexpr QRgb kAccent = 0x2f74d0;

QPalette palette()
{
    // Qt derives the roles that are not set below, such as the shades of bevels, from these two
    // colours.
    QPalette colors{QColor(kWindow), QColor(kWindow)};
    colors.setColor(QPalette::Base, Qt::white);
    colors.setColor(QPalette::AlternateBase, kStripe);
    colors.setColor(QPalette::Highlight, kAccent);
    colors.setColor(QPalette::HighlightedText, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Sets the role for all colour groups, so the disabled colour has to follow it. The same
        // holds for the two base colours after the loop.
        colors.setColor(role, kText);
        colors.setColor(QPalette::Disabled, role, kDisabledText);
    }
    colors.setColor(QPalette::Disabled, QPalette::Base, kWindow);
    colors.setColor(QPalette::Disabled, QPalette::AlternateBase, kWindow);
    // Else each widget gets a copy, for which the style draws and caches all its pictures anew.
    colors.setResolveMask(0);
    return colors;
}

class Style final : public QProxyStyle {
public:
    Style()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    using QProxyStyle::polish;
    void polish(QPalette& colors) override { colors = palette(); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override
    {
        switch (hint) {
        // A menu too long for the screen scrolls instead of breaking into columns.
        case SH_Menu_Scrollable: return 1;
        case SH_EtchDisabledText: return 0;
        default: return QProxyStyle::styleHint(hint, option, widget, data);
        }
    }
};

int pixelSize(ControlFont font)
{
    switch (font) {
    case ControlFont::Small:
    case ControlFont::SmallBold: return 11;
    case ControlFont::Mini: return 10;
    case ControlFont::System: break;
    }
    return 12;
}

} // namespace

void apply()
{
    // Qt takes ownership of the style and deletes it.
    QApplication::setStyle(new Style);
    QApplication::setFont(font(ControlFont::System));
}

QFont font(ControlFont which)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // In pixels rather than points, so that the desktop's resolution setting does not change the
    // size of texts.
    font.setPixelSize(pixelSize(which));
    font.setBold(which == ControlFont::SmallBold);
    // Hinting changes the widths of texts, so it must not be left to the desktop either.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

} // namespace platform::theme
