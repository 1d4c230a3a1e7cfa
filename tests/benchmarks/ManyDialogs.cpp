// many-dialogs COUNT...: opens, works and ends one Print dialog after another. On reaching each COUNT it
// prints a line: the heap in use and the resident size in bytes, and the number of open files.

#include "host/scenario/Player.h"
#include "platform/toolbox/Application.h"
#include "tests/support/ScratchPrinter.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <malloc.h>
#include <unistd.h>

namespace {

constexpr std::string_view kShortVisit = R"(
    pane Cover
    pane Folioset
    cancel)";

/// Makes a list, opens the device window, and deletes the list again.
constexpr std::string_view kLongVisit = R"(
    pane Cover
    click VQCv 1002
    pane Folioset
    click VQFs 1000
    click VQFs 3009
    type VQFs 3202 1-3
    click VQFs 3300
    click VQFs 1005
    alert ok
    click VQCo 1101
    click VQCo 5007
    pane Summary
    print)";
constexpr int kLongVisitEvery = 10;

std::size_t heapInUse()
{
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

long residentSize()
{
    long pages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

/// Descriptors of files, folders, sockets, pipes and devices; the listing's own folder is one of them. Left
/// out are the anonymous ones, such as the event descriptors of Qt's idle threads, whose number drifts with
/// the timing of the threads and says nothing of what the dialogs leave open.
std::ptrdiff_t openFiles()
{
    return std::ranges::count_if(std::filesystem::directory_iterator("/proc/self/fd"), [](const auto& entry) {
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::status(entry.path(), error).type();
        return !error && type != std::filesystem::file_type::unknown;
    });
}

std::optional<host::StepFailure> visit(const test::ScratchPrinter& printer, std::string_view scenario)
{
    host::PrintDialog dialog(printer.createJob(), host::Installation::at(BUILD_TREE));
    return host::play(scenario, dialog);
}

} // namespace

int main(int argc, char** argv)
{
    const test::ScratchPrinter printer;
    platform::startToolbox(platform::Display::Offscreen);

    int visits = 0;
    for (const char* count : std::span(argv + 1, argv + argc)) {
        while (visits < std::stoi(count)) {
            const bool isLong = ++visits % kLongVisitEvery == 0;
            if (const auto failure = visit(printer, isLong ? kLongVisit : kShortVisit)) {
                std::cerr << "dialog " << visits << ", line " << failure->line << ": " << failure->message
                          << '\n';
                return EXIT_FAILURE;
            }
        }
        platform::handlePendingEvents();
        std::cout << heapInUse() << ' ' << residentSize() << ' ' << openFiles() << std::endl;
    }
}
