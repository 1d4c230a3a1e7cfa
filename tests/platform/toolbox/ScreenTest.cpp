/*
 * Runs the toolbox against a real X server, with real input from xdotool, in child processes whose
 * exit code and error output are the result. A case starts a private server, shows its windows and
 * plays input while the event loop runs, then exits with its verdict. Anything unexpected on the
 * error stream fails a case too, which is why the helper programs' messages are discarded.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace test {
namespace {

/// The toolbox starts once in a process, so each case runs in a new one.
class Screen : public testing::Test {
protected:
    // This style runs the test program anew for each child instead of continuing in a fork, so no
    // started toolbox is inherited.
    Screen() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

/// An X server without a window manager, which ends when this process leaves it.
void startOnPrivateServer()
{
    constexpr unsigned kGiveUpAfterSeconds = 60;
    // If the child hangs, the alarm signal ends it; that is not a normal exit, so the case fails
    // instead of blocking the run.
    alarm(kGiveUpAfterSeconds);
    // The server picks a free display and writes its number to the pipe, so reading the number
    // also waits until there is one. Running it in the background lets the shell end, and `pclose`
    // with it.
    FILE* server = popen("Xvfb -displayfd 1 -nolisten tcp -terminate 2>/dev/null &", "r");
    int number = 0;
    if (std::fscanf(server, "%d", &number) != 1)
        std::abort();
    pclose(server);
    setenv("DISPLAY", (':' + std::to_string(number)).c_str(), 1);
    unsetenv("QT_QPA_PLATFORM");
    if (!startToolbox(Display::Screen))
        std::abort();
}

Window showWindow(const std::string& title, int left)
{
    const std::string xml =
        R"(<nib><window name="W" title=")" + title + R"("><field at="0 0 100 100"/></window></nib>)";
    const Window window = createWindowFromDefinition(xml, u"W").value();
    window.setStructureBounds({0, left, 100, left + 100});
    window.show();
    return window;
}

/// Returns when a key that follows those steps has come up.
void playWithXdotool(const std::string& steps)
{
    bool isOver = false;
    std::vector<InstalledHandler> handlers;
    // Escape comes up in whichever window has the focus by then, so all visible ones are watched.
    for (const Window& window : visibleWindows()) {
        handlers.push_back(window.installHandler({event::kKeyUp}, [&](HandlerCall&, Event& up) {
            isOver = isOver || up.get(parameter::kCharacter) == key::kEscape;
            return kEventNotHandled;
        }));
    }
    // The player runs beside the event loop, because its input has to be handled while it is still
    // playing.
    FILE* player = popen(("xdotool " + steps + " key Escape >/dev/null").c_str(), "w");
    runEventLoop([&] { return isOver; });
    pclose(player);
}

TEST_F(Screen, StartingFailsQuietlyWithoutADisplayThatAnswers)
{
    const auto start = [](const char* display, const char* platform) {
        setenv("DISPLAY", display, 1);
        setenv("QT_QPA_PLATFORM", platform, 1);
        std::exit(startToolbox(Display::Screen) ? 0 : 2);
    };
    EXPECT_EXIT(start("", ""), testing::ExitedWithCode(2), "^$");
    // No server is expected to answer at this display. The failure must come back as a status,
    // without a message or an abort from the platform layer.
    EXPECT_EXIT(start("unix:59000", "xcb"), testing::ExitedWithCode(2), "^$");
    EXPECT_EXIT(start("", "unheard-of"), testing::ExitedWithCode(2), "^$");
    EXPECT_EXIT(start("", "offscreen"), testing::ExitedWithCode(0), "^$");
}

TEST_F(Screen, SelectingAnotherWindowWhenTheUserActivatesOneComesToAnEnd)
{
    const auto countActivations = [] {
        startOnPrivateServer();
        const Window main = showWindow("Main", 0);
        playWithXdotool("search --sync --onlyvisible --name Main mousemove 50 50");
        const Window above = showWindow("Above", 200);
        playWithXdotool("search --sync --onlyvisible --name Above");

        int activations = 0;
        const auto handler = main.installHandler({event::kWindowActivated}, [&](HandlerCall&, Event&) {
            ++activations;
            above.select();
            return kEventNotHandled;
        });
        playWithXdotool("search --name Main windowfocus");
        // The count shows that the handler ran and is then reset. Two more rounds of input give
        // late activations time to arrive; if the windows kept taking the focus from each other,
        // the count would rise again.
        const int atFirst = std::exchange(activations, 0);
        playWithXdotool("");
        playWithXdotool("");
        std::exit(atFirst > 0 && activations == 0 ? 0 : 1);
    };
    EXPECT_EXIT(countActivations(), testing::ExitedWithCode(0), "^$");
}

TEST_F(Screen, OnlyThePasteCommandInsertsWhatWasSelectedOrCopied)
{
    const auto editWithRealInput = [] {
        startOnPrivateServer();
        const Window window = showWindow("Main", 0);
        const Control field = window.root().children().front();
        field.setData(tag::kText, u"ab");
        int pastes = 0;
        const auto handler = field.installHandler({event::kCommand}, [&](HandlerCall&, Event&) {
            ++pastes;
            return kEventNotHandled;
        });
        playWithXdotool("search --sync --onlyvisible --name Main mousemove 90 50 click 1");
        // Copies "ab", then tries a middle click and Shift+Insert at the end. Together they add
        // the text once, with one command, and Ctrl+Z does not take it away.
        playWithXdotool("key shift+Home ctrl+c End click 2 key shift+Insert ctrl+z");
        std::fprintf(stderr, "%s after %d", toUtf8(*field.data(tag::kText)).c_str(), pastes);
        std::exit(0);
    };
    EXPECT_EXIT(editWithRealInput(), testing::ExitedWithCode(0), "^abab after 1$");
}

} // namespace
} // namespace test
