// The yardstick for starting: one Qt dialog of the Print dialog's size, style and font, with a button in it.

#include <QApplication>
#include <QDialog>
#include <QPushButton>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QDialog dialog;
    const QPushButton button(QStringLiteral("Print"), &dialog);
    dialog.resize(518, 560);
    return dialog.exec();
}
