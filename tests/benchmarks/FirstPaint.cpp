// Preloaded into a Qt program, this ends it as soon as it has painted a window, and prints its peak resident
// size in KiB. The program needs no part in it, so the one that is measured is the one that is installed.

#include <QCoreApplication>
#include <QTimer>

#include <fstream>
#include <iostream>

namespace {

void reportAndExit()
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {}
    status >> word;
    std::cout << word << std::endl;
    std::_Exit(EXIT_SUCCESS);
}

class PaintWatcher final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Qt paints all of a window's widgets, and hands the result to the display, before the next event.
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, reportAndExit);
        return false;
    }
};

void watchForPaint()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new PaintWatcher(application));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForPaint)
