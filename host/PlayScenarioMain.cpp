/*
 * Plays a scenario file against a dialog that is never put on a screen, and reports the first
 * failing step as FILE:LINE: MESSAGE.
 */
#include "host/Error.h"
#include "host/Program.h"
#include "host/scenario/Player.h"
#include "platform/foundation/Files.h"

#include <iostream>

namespace {

constexpr int kExitPassed = 0;
constexpr int kExitStepFailed = 1;

int playScenario(host::Options options)
{
    if (options.files.empty())
        throw host::Error("name the scenario to play");
    // The last file is the scenario. Those before it stay in the options as the documents to
    // print.
    const std::filesystem::path file = options.files.back();
    options.files.pop_back();
    const std::optional<std::string> scenario = platform::readRealFile(file);
    if (!scenario)
        throw host::Error("cannot read the scenario " + file.string());

    host::Program program(std::move(options), platform::Display::Offscreen);
    if (const auto failure = host::play(*scenario, program.dialog())) {
        std::cerr << file.string() << ':' << failure->line << ": " << failure->message << '\n';
        return kExitStepFailed;
    }
    // The returned status is dropped, so a scenario that cancels the dialog passes. A failed save
    // still throws.
    program.conclude();
    return kExitPassed;
}

} // namespace

int main(int argc, char** argv)
{
    return host::runReportingErrors([&] { return playScenario(host::parseOptions(argc, argv)); });
}
