#include "platform/toolbox/Application.h"

#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Startup.h"
#include "platform/toolbox/qt/Theme.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QThread>

#include <deque>

namespace platform {
namespace {

std::deque<std::function<void()>>& idleTasks()
{
    static std::deque<std::function<void()>> tasks;
    return tasks;
}

void runIdleTask()
{
    const std::function<void()> task = std::move(idleTasks().front());
    idleTasks().pop_front();
    callOut(task);
}

} // namespace

void runEventLoop(const std::function<bool()>& done)
{
    while (!done()) {
        handlePendingEvents();
        if (done())
            return;
        if (!idleTasks().empty())
            runIdleTask();
        else if (isToolboxStarted())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        else
            return;
    }
}

void handlePendingEvents()
{
    if (!isToolboxStarted())
        return;
    QCoreApplication::processEvents();
    // The drawing that those events have asked for.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Desktop::instance().sweep();
}

void dropPendingEvents()
{
    QThread::msleep(1);
    Desktop::instance().withoutInput(handlePendingEvents);
}

void whenIdle(std::function<void()> task)
{
    idleTasks().push_back(std::move(task));
}

void setThemeCursor(Cursor cursor)
{
    if (!isToolboxStarted())
        return;
    if (cursor == Cursor::Arrow)
        QGuiApplication::restoreOverrideCursor();
    else if (!QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

Result<Color> dialogTextColor(bool active)
{
    if (!isToolboxStarted())
        return Failure{kFailed};
    return toColor(QColor(active ? theme::kText : theme::kDisabledText));
}

std::optional<Scrap> currentScrap()
{
    if (!isToolboxStarted())
        return std::nullopt;
    const QMimeData* content = QGuiApplication::clipboard()->mimeData();
    return content && content->hasText() ? Scrap{fromQt(content->text())} : Scrap{};
}

void setScrapText(StringView text)
{
    if (isToolboxStarted())
        QGuiApplication::clipboard()->setText(toQt(text));
}

} // namespace platform
