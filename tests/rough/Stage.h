#pragma once

#include "tests/rough/Audit.h"
#include "tests/support/ScratchPrinter.h"

#include <chrono>

namespace test {

enum class Handling {
    Plain,
    Hurried, ///< the clock mostly stands still, so that the dialogs miss each other's changes
    Mutated, ///< one or more of the two driver lists, the preference file and the PPD are damaged
};

/// The system, the queue and the files that one walk starts with.
class Stage {
public:
    Stage(const ScratchPrinter&, Handling, Dice&, Journal&);

    /// With some of its own settings changed at random. Null when libcups refuses the PPD.
    std::unique_ptr<platform::PrintJob> createJob();
    void advanceClock();
    Audit beginAudit() const;

private:
    void saveSomeLists();
    void mutateFiles();

    const ScratchPrinter& m_printer;
    Handling m_handling;
    Dice& m_dice;
    Journal& m_journal;
    platform::String m_queue;
    platform::String m_preferences;
    platform::Array m_lists;
    std::chrono::sys_seconds m_now = std::chrono::sys_days(std::chrono::year(2020) / 1 / 1);
};

} // namespace test
