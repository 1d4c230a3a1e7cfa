/*
 * Works two dialogs at random and audits the file and the windows between moves. Turns run when
 * the event loop is idle, and each action queues the next turn before it starts. If an action
 * opens a modal window and blocks, the following turns therefore run inside it, deeper on the same
 * stack, and blockedMoves tells for each seat how many actions have yet to return. When the steps
 * are used up, the turns close one window after another until none is left and no action is
 * blocked.
 */
#include "tests/rough/Walk.h"

#include "platform/toolbox/Alert.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Robot.h"
#include "tests/rough/Screen.h"

#include <algorithm>
#include <unistd.h>

namespace test {

using namespace platform;
using Outcome = host::PrintDialog::Outcome;

namespace {

/// Far more than any move takes, also under the sanitizers on a busy machine.
constexpr unsigned kSecondsToHang = 120;
// Closing may bring up another window, so winding down takes several turns; this bounds them.
constexpr int kMostCloses = 40;

std::string labelOf(const Window& window)
{
    const Control message = window.findControl(kAlertMessage);
    return message ? "an alert" : '"' + toUtf8(window.title()) + '"';
}

std::size_t rowCount(const Window& window)
{
    return DataBrowser(controlOf(window, editor::kRowBrowser)).itemCount();
}

} // namespace

// The audit reads the preference file here, so the stage must have written and damaged its files
// before.
Walk::Walk(Stage& stage, Dice& dice, Journal& journal)
    : m_stage(stage)
    , m_dice(dice)
    , m_journal(journal)
    , m_audit(stage.beginAudit())
{
}

void Walk::run(int steps)
{
    m_stepsLeft = steps;
    m_closesLeft = kMostCloses;
    // Starts the chain by hand; from then on act queues each next turn, until windDown returns
    // without acting.
    whenIdle([this] { takeTurn(); });
    runEventLoop([this] { return m_finished; });

    // The dialogs go before the last check, so it also covers whatever they write on their way
    // out.
    for (Seat& seat : m_seats)
        seat.dialog.reset();
    m_audit.checkFile();
}

void Walk::takeTurn()
{
    // Each call replaces the timer before it, so the limit holds for one turn. If it runs out,
    // SIGALRM ends the process, and Main.cpp reports that as a hang.
    alarm(kSecondsToHang);
    // Comes before the clock moves, so the last move is judged at the time at which it was made.
    review();
    m_stage.advanceClock();
    // Goes on below zero while winding down. A refused PPD sets the count to 0, which brings that
    // on early.
    if (m_stepsLeft-- > 0)
        step();
    else
        windDown();
}

void Walk::review()
{
    // Whatever comes to the front ends the turn: when it goes, the window that comes to the front is
    // activated, not the one that was turned to, which has not seen what changed meanwhile.
    if (frontWindow() != m_frontWhenTurned)
        m_turnedTo = {};
    // The file check stands first because it must run each turn; m_lastSeat is null until the
    // first act and is read only after a change.
    if (m_audit.checkFile() && otherThan(*m_lastSeat).blockedMoves > 0)
        m_journal.tally("changes behind the other dialog's modal window");
    // A window that no seat knows is put down to the seat that acted last. Nothing may be visible
    // before the first act, which sets that seat.
    for (const Window& window : visibleWindows()) {
        if (seatOf(window))
            continue;
        m_lastSeat->windows.push_back(window);
        m_journal.tally("windows: " + labelOf(window));
        if (const Control message = window.findControl(kAlertMessage))
            m_journal.step("the alert says " + toUtf8(textOf(message)));
    }

    for (Seat& seat : m_seats) {
        // While a move of this seat is blocked, the dialog's own code is still on the stack, and
        // resetting it would destroy it beneath a running call. It is looked at again in a later
        // turn.
        if (!seat.dialog || seat.dialog->outcome() == Outcome::Pending || seat.blockedMoves > 0)
            continue;
        if (seat.dialog->outcome() == Outcome::Failed)
            m_journal.fail(seat.dialog->failure());
        // Needs the job, which goes with the dialog at the end of this pass.
        if (seat.dialog->outcome() == Outcome::Printed)
            m_audit.checkPrinted(seat.dialog->job());
        m_journal.tally(seat.dialog->outcome() == Outcome::Printed ? "jobs printed" : "jobs cancelled");
        if (const auto left = std::ranges::find_if(seat.windows, &Window::isVisible);
            left != seat.windows.end())
            m_journal.fail(labelOf(*left) + " has outlived its dialog");
        seat.dialog.reset();
    }

    if (const Window window = workingWindow()) {
        if (window != frontWindow())
            m_journal.tally("windows checked behind the front one");
        m_audit.checkWindow(window, seatOf(window)->dialog->job());
    }
}

void Walk::step()
{
    m_journal.tally("steps");
    // An empty seat is filled before anything else, one a turn, so the first two steps open the
    // two dialogs and the code below can count on both.
    for (Seat& seat : m_seats) {
        if (!seat.dialog)
            return replaceDialog(seat);
    }

    const Window window = workingWindow();
    Seat& other = otherThan(*seatOf(window));
    // A blocked dialog cannot be replaced, as its code is still running further up the stack.
    if (other.blockedMoves == 0 && m_dice.oneIn(50))
        replaceDialog(other);
    else if (m_dice.oneIn(10))
        turnTo(m_dice.pick(visibleWindows()));
    else
        work(window, chooseMove(window, m_dice));
}

void Walk::windDown()
{
    const Window window = frontWindow();
    m_turnedTo = {};
    // No window is not enough: an action that has yet to return needs the event loop to go on.
    if (!window && m_seats[0].blockedMoves + m_seats[1].blockedMoves == 0) {
        m_finished = true;
        return;
    }
    // The lines below need a window that has a seat, so they rely on fail ending the walk.
    if (!window || m_closesLeft-- == 0)
        m_journal.fail(window ? labelOf(window) + " does not close" : "a modal loop runs without a window");
    m_audit.checkWindow(window, seatOf(window)->dialog->job());
    work(window, {"click the close box", [=] { robot::clickCloseBox(window); }});
}

void Walk::work(const Window& window, const Move& move)
{
    // Review has given each visible window a seat by now; without one this would follow a null
    // pointer.
    Seat& seat = *seatOf(window);
    // Taken before the move, which may block and let whole turns pass before the rows are counted
    // again.
    const std::size_t rowsBefore = rowCount(window);
    m_audit.beforeMove(window, move.target, seat.dialog->job());
    act(seat, "in " + labelOf(window) + ' ' + move.description, move.perform);
    if (rowCount(window) > rowsBefore)
        m_journal.tally("rows added");
}

void Walk::turnTo(const Window& window)
{
    act(*seatOf(window), "turn to " + labelOf(window), [&] {
        if (!robot::activate(window))
            return;
        // Another window, such as a modal one, may stay in front. It is noted so that review can
        // tell when the front changes and drop the turn.
        m_turnedTo = window;
        m_frontWhenTurned = frontWindow();
    });
}

void Walk::replaceDialog(Seat& seat)
{
    act(seat, "a new dialog opens", [&] {
        // The old dialog must be gone before its windows are checked, since they are expected to
        // vanish with it.
        seat.dialog.reset();
        if (std::ranges::any_of(seat.windows, &Window::operator bool))
            m_journal.fail("a window of the old dialog is left over");
        seat.windows.clear();

        std::unique_ptr<PrintJob> job = m_stage.createJob();
        if (!job) {
            m_journal.tally("PPDs refused");
            // The walk keeps to one queue and PPD, so it winds down instead of trying again.
            m_stepsLeft = 0;
            return;
        }
        seat.dialog = std::make_unique<host::PrintDialog>(std::move(job), host::Installation::at(BUILD_TREE));
        seat.dialog->show();
        if (!m_dice.oneIn(4))
            seat.dialog->choosePane("Folioset");
    });
}

/// Queues the next turn first, because the action may not return before that has run.
void Walk::act(Seat& seat, const std::string& description, const std::function<void()>& action)
{
    // Written before the action, so a crash leaves the move that caused it as the last step in the
    // journal.
    m_journal.step(seat.name + (": " + description));
    m_lastSeat = &seat;
    whenIdle([this] { takeTurn(); });
    // Raised before the action and lowered after it, so a turn that runs inside sees a count of at
    // least 1 for this seat.
    ++seat.blockedMoves;
    action();
    --seat.blockedMoves;
}

// The window turned to counts while it is visible and the front one has not changed; otherwise the
// front window, which may be null.
Window Walk::workingWindow() const
{
    return m_turnedTo.isVisible() && frontWindow() == m_frontWhenTurned ? m_turnedTo : frontWindow();
}

// Compares addresses, so it needs a reference to the seat itself; a copy would always give the
// first.
Walk::Seat& Walk::otherThan(const Seat& seat)
{
    return &seat == &m_seats.front() ? m_seats.back() : m_seats.front();
}

// Null for a window that review has not yet taken in. The pointer leads into m_seats, so it stays
// good as windows come and go.
Walk::Seat* Walk::seatOf(const Window& window)
{
    const auto shows = [&](const Seat& seat) { return std::ranges::count(seat.windows, window) > 0; };
    const auto seat = std::ranges::find_if(m_seats, shows);
    return seat != m_seats.end() ? &*seat : nullptr;
}

} // namespace test
