// The yardstick for starting: one Qt dialog of the Print dialog's size, style and font, with a button in it.

#include "tests/benchmarks/DialogFont.h"

#include <QDialog>
#include <QPushButton>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    useDialogFont();

    QDialog dialog;
    const QPushButton button(QStringLiteral("Print"), &dialog);
    dialog.resize(518, 560);
    return dialog.exec();
}
