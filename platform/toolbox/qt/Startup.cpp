#include "platform/toolbox/qt/Startup.h"

#include "platform/toolbox/qt/Desktop.h"
#include "platform/toolbox/qt/Input.h"
#include "platform/toolbox/qt/Theme.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <xcb/xcb.h>

namespace platform {
namespace {

class Application final : public QApplication {
public:
    using QApplication::QApplication;
    ~Application() override { Desktop::instance().abandonWindows(); }

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        auto& widget = static_cast<QWidget&>(*receiver);
        // Held to the end: a handler may dispose the window while Qt is still inside one of its widgets.
        const std::shared_ptr<WindowNode> window = Desktop::instance().windowOf(widget);
        return (window && routeInput(*window, widget, *event)) || QApplication::notify(receiver, event);
    }
};

using XConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

bool hasPlatformPlugIn(const QString& name)
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // A name filter would start Qt's regular expression compiler, which costs half a megabyte.
    const auto isNamed = [prefix = u"libq"_qs + name](const QString& file) {
        return file.startsWith(prefix, Qt::CaseInsensitive);
    };
    return !name.isEmpty() && std::ranges::any_of(folder.entryList(), isNamed);
}

/// The first of the platforms that the user asks for, or else X11, that can start: Qt aborts on one that
/// cannot. The connection stays open, because an X server starts afresh when its last client leaves.
std::optional<QString> findScreenPlatform(XConnection& connection)
{
    const QStringList candidates = qEnvironmentVariable("QT_QPA_PLATFORM").split(u';')
                                   << QStringLiteral("xcb");
    for (const QString& candidate : candidates) {
        const QString name = candidate.section(u':', 0, 0);
        if (name == u"xcb") {
            connection.reset(xcb_connect(nullptr, nullptr));
            if (xcb_connection_has_error(connection.get()) != 0)
                continue;
        }
        const bool lacksCompositor =
            name.startsWith(u"wayland") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        if (!lacksCompositor && hasPlatformPlugIn(name))
            return candidate;
    }
    return std::nullopt;
}

/// Qt's warnings tell a user nothing. Setting QT_LOGGING_RULES brings them back.
void silenceQt()
{
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        return;
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
}

/// Where the desktop has no session bus, Qt's accessibility bridge would have D-Bus try to launch one.
void forgoMissingSessionBus()
{
    const bool hasUserBus = QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/bus"));
    if (!hasUserBus && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void startApplication(const QString& platform)
{
    // Qt keeps the arguments.
    static char option[] = "-platform";
    static std::string name = platform.toStdString();
    static char* arguments[] = {program_invocation_name, option, name.data(), nullptr};
    static int count = std::size(arguments) - 1;

    forgoMissingSessionBus();
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DisableSessionManager);
    // A thread's objects go before all statics, so at exit Qt's own are still there for the application.
    thread_local Application application(count, arguments);
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt has adopted the user's locale, whose decimal comma has no place in files.
    std::setlocale(LC_NUMERIC, "C");
    theme::apply();
}

} // namespace

bool isToolboxStarted()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool startToolbox(Display display)
{
    if (isToolboxStarted())
        return true;
    silenceQt();
    XConnection connection(nullptr, xcb_disconnect);
    const std::optional<QString> platform =
        display == Display::Screen ? findScreenPlatform(connection) : QStringLiteral("offscreen");
    if (platform)
        startApplication(*platform);
    return platform.has_value();
}

} // namespace platform
