/*
 * Turns the command line into Options with getopt_long and throws an Error at the first argument
 * it cannot use. What is left after the options becomes the list of files.
 */
#include "host/Options.h"

#include "host/Error.h"

#include <array>
#include <getopt.h>

namespace host {

namespace {

constexpr const char* kUsage = "[-d QUEUE] [-o NAME=VALUE]... [--ticket FILE] [--save-ticket FILE] "
                               "[--root DIR] [--device-uri URI] [FILE...]";

// Long options without a short form start at 256, above any character code.
enum Code { kQueue = 'd', kJobOption = 'o', kNoValue = ':', kTicket = 256, kSaveTicket, kRoot, kDeviceUri };

// The leading colon keeps getopt from printing messages and makes it return ':' for a missing
// value.
constexpr const char* kShortOptions = ":d:o:";
// The empty last entry ends the table for getopt_long.
constexpr std::array<option, 5> kLongOptions{{
    {"ticket", required_argument, nullptr, kTicket},
    {"save-ticket", required_argument, nullptr, kSaveTicket},
    {"root", required_argument, nullptr, kRoot},
    {"device-uri", required_argument, nullptr, kDeviceUri},
    {},
}};

JobOption parseJobOption(const std::string& text)
{
    // The first equals sign splits the text: "a=b=c" gives "a" and "b=c", and "a=" an empty value.
    const std::size_t equals = text.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw Error("-o takes NAME=VALUE, not \"" + text + '"');
    return {text.substr(0, equals), text.substr(equals + 1)};
}

std::string rejectedOption(char** argv)
{
    // For an unknown long option optopt is 0, and the argument just scanned is named instead.
    return optopt != 0 ? std::string{'-', static_cast<char>(optopt)} : argv[optind - 1];
}

} // namespace

Options parseOptions(int argc, char** argv)
{
    Options options;
    // Zero makes glibc start afresh, so a second call parses from the beginning.
    optind = 0;
    for (int code; (code = getopt_long(argc, argv, kShortOptions, kLongOptions.data(), nullptr)) != -1;) {
        switch (code) {
        case kQueue: options.queue = optarg; break;
        case kJobOption: options.jobOptions.push_back(parseJobOption(optarg)); break;
        case kTicket: options.ticket = optarg; break;
        case kSaveTicket: options.saveTicket = optarg; break;
        case kRoot: options.root = optarg; break;
        case kDeviceUri: options.deviceUri = optarg; break;
        case kNoValue: throw Error(std::string(argv[optind - 1]) + " needs a value");
        default: throw Error("unknown option " + rejectedOption(argv) + "; the options are " + kUsage);
        }
    }
    options.files.assign(argv + optind, argv + argc);
    return options;
}

} // namespace host
