#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// What one walk did. It is kept in a file, so that it outlives the process that walks however that ends.
class Journal {
public:
    struct Contents {
        std::vector<std::string> setting;
        std::vector<std::string> steps;
        std::map<std::string, long> tallies;
    };

    Journal();

    /// A line on how the walk was set up.
    void describe(std::string_view line) { write(kSetting, line); }
    void step(std::string_view line) { write(kStep, line); }
    /// Counts something that the walk has reached.
    void tally(std::string_view what) { write(kTally, what); }
    /// Ends the process, having said why on standard error as well.
    [[noreturn]] void fail(std::string_view complaint);

    Contents read() const;

private:
    enum Mark : char { kSetting = '#', kStep = '>', kTally = '+' };

    void write(Mark, std::string_view line);

    std::unique_ptr<std::FILE, decltype(&std::fclose)> m_file;
};

} // namespace test
