// The second yardstick for starting: Qt's own print dialog, in the Print dialog's font, at its own size. It
// asks CUPS for the printers as it would for any user.

#include "tests/benchmarks/DialogFont.h"

#include <QPrintDialog>
#include <QPrinter>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    useDialogFont();

    QPrinter printer;
    QPrintDialog dialog(&printer);
    return dialog.exec();
}
