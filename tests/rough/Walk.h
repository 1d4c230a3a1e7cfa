#pragma once

#include "host/PrintDialog.h"
#include "tests/rough/Moves.h"
#include "tests/rough/Stage.h"

#include <array>

namespace test {

/// Somebody who works two Print dialogs of one queue at random. Takes one turn each time the toolbox is idle,
/// and so goes on inside modal loops.
///
/// A modal window bars the way to the other dialog, unless that was opened after it. So the other dialog is
/// now and then replaced, which lets it change the lists behind an editor or an alert as another program's
/// would.
class Walk {
public:
    Walk(Stage&, Dice&, Journal&);

    /// Makes that many moves, and then closes everything. A move that hangs ends the process by SIGALRM.
    void run(int steps);

private:
    /// The place of one dialog, and of those that follow it.
    struct Seat {
        char name = 0;
        std::unique_ptr<host::PrintDialog> dialog;
        std::vector<platform::Window> windows; ///< all that the dialog has shown
        int blockedMoves = 0;
    };

    void takeTurn();
    void review();
    void step();
    void windDown();
    void work(const platform::Window&, const Move&);
    void turnTo(const platform::Window&);
    void replaceDialog(Seat&);
    void act(Seat&, const std::string& description, const std::function<void()>& action);

    platform::Window workingWindow() const;
    Seat& otherThan(const Seat&);
    Seat* seatOf(const platform::Window&);

    Stage& m_stage;
    Dice& m_dice;
    Journal& m_journal;
    Audit m_audit;

    std::array<Seat, 2> m_seats{{{'A'}, {'B'}}};
    Seat* m_lastSeat = nullptr;
    /// A dialog that is turned to keeps its device window in front, and can be worked all the same until
    /// another window comes to the front.
    platform::Window m_turnedTo;
    platform::Window m_frontWhenTurned;

    int m_stepsLeft = 0;
    int m_closesLeft = 0;
    bool m_finished = false;
};

} // namespace test
