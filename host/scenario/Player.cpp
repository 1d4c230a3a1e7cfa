#include "host/scenario/Player.h"

#include "host/Error.h"
#include "host/scenario/Screen.h"
#include "host/scenario/Steps.h"
#include "host/scenario/Words.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Robot.h"

namespace host {

using namespace platform;

namespace {

/// How many close boxes are tried after a failure, before windows that stay are disposed of.
constexpr int kMaxPoliteCloses = 16;

struct Line {
    int number = 0;
    std::string_view text;
};

std::vector<Line> stepLines(std::string_view scenario)
{
    std::vector<Line> lines;
    for (int number = 1; !scenario.empty(); ++number) {
        const std::string_view text = scenario.substr(0, scenario.find('\n'));
        scenario.remove_prefix(std::min(text.size() + 1, scenario.size()));
        if (!Words(text).atEnd())
            lines.push_back({number, trimmed(text)});
    }
    return lines;
}

/// Takes one turn each time the toolbox is idle. A turn queues the next before it acts, so that the
/// scenario goes on inside the modal loop of a window that the action opens.
class Player {
public:
    Player(std::string_view scenario, PrintDialog& dialog, const OwnSteps& ownSteps)
        : m_lines(stepLines(scenario))
        , m_dialog(dialog)
        , m_ownSteps(ownSteps)
    {
    }

    std::optional<StepFailure> run()
    {
        act([this] { m_dialog.show(); });
        runEventLoop([this] { return m_finished; });
        return m_failure;
    }

private:
    void act(const std::function<void()>& action)
    {
        whenIdle([this] { takeTurn(); });
        ++m_blockedActions;
        action();
        --m_blockedActions;
    }

    void takeTurn()
    {
        if (!m_failure && m_next < m_lines.size())
            act([this] { perform(m_lines[m_next++]); });
        else if (m_blockedActions > 0)
            act([this] { closeModalWindow(); });
        else
            m_finished = true;
    }

    void perform(const Line& line)
    {
        try {
            if (const auto own = m_ownSteps.find(line.text); own != m_ownSteps.end())
                own->second();
            else
                performStep(line.text, m_dialog);
        } catch (const Error& error) {
            fail(line.number, std::string(line.text) + ": " + error.what());
        }
    }

    void closeModalWindow()
    {
        const Window window = frontWindow();
        const std::optional<std::string> alert = alertText();
        fail(m_lines.empty() ? 1 : m_lines.back().number,
             alert ? "nobody answered the alert " + inQuotes(*alert)
                   : "the window " + inQuotes(toUtf8(window.title())) + " was left open");
        if (++m_closes > kMaxPoliteCloses || !robot::clickCloseBox(window))
            window.dispose();
    }

    void fail(int line, std::string message)
    {
        if (!m_failure)
            m_failure = {line, std::move(message)};
    }

    std::vector<Line> m_lines;
    PrintDialog& m_dialog;
    const OwnSteps& m_ownSteps;
    std::size_t m_next = 0;
    int m_blockedActions = 0; ///< begun and not returned: each waits for a modal window
    int m_closes = 0;
    bool m_finished = false;
    std::optional<StepFailure> m_failure;
};

} // namespace

std::optional<StepFailure> play(std::string_view scenario, PrintDialog& dialog, const OwnSteps& ownSteps)
{
    return Player(scenario, dialog, ownSteps).run();
}

} // namespace host
