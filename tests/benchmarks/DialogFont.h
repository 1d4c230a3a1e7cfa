// The font of the Print dialog, for the yardsticks that start beside it.

#pragma once

#include <QApplication>
#include <QFont>

inline void useDialogFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
}
