// random-walk [--hurried | --mutated] [--seed FIRST] [--seeds COUNT] [--steps COUNT] [--trail COUNT]
//             [--reach FIGURE]...
//
// Each seed is one walk, in a process of its own: so the last steps (--trail) of a walk that crashes, hangs
// or leaks can be told, and the seed alone repeats it. A run fails, too, when its walks leave out a figure
// that --reach names: so a seed that was chosen for what it reaches cannot lose that unnoticed.

#include "platform/toolbox/Application.h"
#include "tests/rough/Walk.h"

#include <cstring>
#include <getopt.h>
#include <iomanip>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace test;

struct Options {
    Handling handling = Handling::Plain;
    std::uint32_t firstSeed = 1;
    std::uint32_t seeds = 1;
    int steps = 500;
    std::size_t trail = 30;
    std::vector<std::string> figuresToReach;
};

std::optional<Options> parseOptions(int argc, char** argv)
{
    enum Code { kHurried, kMutated, kSeed, kSeeds, kSteps, kTrail, kReach };
    // clang-format off
    constexpr option kOptions[] = {
        {"hurried", no_argument, nullptr, kHurried},
        {"mutated", no_argument, nullptr, kMutated},
        {"seed", required_argument, nullptr, kSeed},
        {"seeds", required_argument, nullptr, kSeeds},
        {"steps", required_argument, nullptr, kSteps},
        {"trail", required_argument, nullptr, kTrail},
        {"reach", required_argument, nullptr, kReach},
        {},
    };
    // clang-format on
    Options options;
    for (int code; (code = getopt_long(argc, argv, "", kOptions, nullptr)) != -1;) {
        switch (code) {
        case kHurried: options.handling = Handling::Hurried; break;
        case kMutated: options.handling = Handling::Mutated; break;
        case kSeed: options.firstSeed = std::stoul(optarg); break;
        case kSeeds: options.seeds = std::stoul(optarg); break;
        case kSteps: options.steps = std::stoi(optarg); break;
        case kTrail: options.trail = std::stoul(optarg); break;
        case kReach: options.figuresToReach.emplace_back(optarg); break;
        default: return std::nullopt;
        }
    }
    return options;
}

void walk(const ScratchPrinter& printer, std::uint32_t seed, const Options& options, Journal& journal)
{
    platform::startToolbox(platform::Display::Offscreen);
    Dice dice(seed);
    Stage stage(printer, options.handling, dice, journal);
    Walk(stage, dice, journal).run(options.steps);
}

/// How the process ended, unless that was well.
std::optional<std::string> walkApart(std::uint32_t seed, const Options& options, Journal& journal)
{
    const ScratchPrinter printer;
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        walk(printer, seed, options, journal);
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0)
        return std::strerror(errno);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "it hangs" : strsignal(WTERMSIG(status));
    if (WEXITSTATUS(status) != EXIT_SUCCESS)
        return "exit status " + std::to_string(WEXITSTATUS(status));
    return std::nullopt;
}

void printTrail(const Journal::Contents& contents, std::size_t length)
{
    for (const std::string& line : contents.setting)
        std::cout << "       " << line << '\n';
    const std::size_t count = contents.steps.size();
    for (std::size_t i = count - std::min(count, length); i < count; ++i)
        std::cout << std::setw(6) << i + 1 << ' ' << contents.steps[i] << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options)
        return EXIT_FAILURE;

    std::map<std::string, long> coverage;
    int failures = 0;
    for (std::uint32_t seed = options->firstSeed; seed < options->firstSeed + options->seeds; ++seed) {
        Journal journal;
        const std::optional<std::string> failure = walkApart(seed, *options, journal);
        const Journal::Contents contents = journal.read();
        for (const auto& [what, count] : contents.tallies)
            coverage[what] += count;
        if (failure) {
            ++failures;
            std::cout << "seed " << seed << " failed: " << *failure << '\n';
            printTrail(contents, options->trail);
        }
    }

    std::cout << failures << " of " << options->seeds << " walks failed\n";
    for (const auto& [what, count] : coverage)
        std::cout << std::setw(8) << count << ' ' << what << '\n';
    bool hasMissed = false;
    for (const std::string& figure : options->figuresToReach) {
        if (coverage[figure] == 0) {
            hasMissed = true;
            std::cout << "no walk has reached \"" << figure << "\"\n";
        }
    }
    return failures == 0 && !hasMissed ? EXIT_SUCCESS : EXIT_FAILURE;
}
