/*
 * Keeps a log in a temporary file, one marked line for each entry, which write appends and read
 * sorts back by its mark into setting, steps and counts.
 */
#include "tests/rough/Journal.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

Journal::Journal()
    : m_file(std::tmpfile(), std::fclose)
{
    if (!m_file)
        throw std::runtime_error("there is no room for a journal");
}

void Journal::fail(std::string_view complaint)
{
    step("FAILED: " + std::string(complaint));
    std::fprintf(stderr, "%.*s\n", static_cast<int>(complaint.size()), complaint.data());
    std::_Exit(EXIT_FAILURE);
}

void Journal::write(Mark mark, std::string_view line)
{
    std::fputc(mark, m_file.get());
    // A newline inside an entry would split it in two for read, so control bytes become question
    // marks.
    for (const unsigned char byte : line)
        std::fputc(byte < ' ' ? '?' : byte, m_file.get());
    std::fputc('\n', m_file.get());
    // std::_Exit need not write out buffers, so each line is flushed at once.
    std::fflush(m_file.get());
}

Journal::Contents Journal::read() const
{
    Contents contents;
    std::rewind(m_file.get());
    for (int mark; (mark = std::fgetc(m_file.get())) != EOF;) {
        std::string line;
        for (int byte; (byte = std::fgetc(m_file.get())) != EOF && byte != '\n';)
            line += static_cast<char>(byte);
        if (mark == kTally)
            ++contents.tallies[line];
        else
            (mark == kSetting ? contents.setting : contents.steps).push_back(std::move(line));
    }
    return contents;
}

} // namespace test
