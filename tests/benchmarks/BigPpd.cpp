/*
 * Rewrites the scratch printer's sample PPD in place: its lines are copied without their
 * constraints, then a group of generated options and a set of random constraints are appended. The
 * shorter overload only works out which choices may be forbidden and hands them to the longer one.
 */
#include "tests/benchmarks/BigPpd.h"

#include <fstream>
#include <random>
#include <sstream>

namespace test {

namespace {

constexpr platform::StringView kPpd = u"/etc/cups/ppd/Sample.ppd";

void writeOption(std::ostream& ppd, const std::string& keyword)
{
    ppd << "*OpenUI *" << keyword << ": PickOne\n*Default" << keyword << ": Choice0\n";
    for (int choice = 0; choice < kBigPpdChoices; ++choice)
        ppd << '*' << keyword << " Choice" << choice << ": \"\"\n";
    ppd << "*CloseUI: *" << keyword << '\n';
}

} // namespace

std::string bigPpdOption(int number)
{
    return "Option" + std::to_string(number);
}

void installBigPpd(const ScratchPrinter& printer)
{
    std::vector<std::string> forbidden;
    for (int option = 0; option < kBigPpdOptions; ++option) {
        // Starts at 1 because Choice0 is the default of each option. 100 options with 7 other
        // choices give 700 entries.
        for (int choice = 1; choice < kBigPpdChoices; ++choice)
            forbidden.push_back('*' + bigPpdOption(option) + " Choice" + std::to_string(choice));
    }
    installBigPpd(printer, forbidden);
}

void installBigPpd(const ScratchPrinter& printer, const std::vector<std::string>& forbidden)
{
    std::ostringstream ppd;
    std::ifstream sample(printer.root().string() + platform::toUtf8(kPpd));
    for (std::string line; std::getline(sample, line);) {
        if (!line.starts_with("*UIConstraints:"))
            ppd << line << '\n';
    }

    ppd << "*OpenGroup: Big\n";
    for (int option = 0; option < kBigPpdOptions; ++option)
        writeOption(ppd, bigPpdOption(option));
    ppd << "*CloseGroup: Big\n";

    // The default seed makes the same PPD each time.
    std::mt19937 random;
    for (int constraint = 0; constraint < kBigPpdConstraints; ++constraint) {
        const std::string cause = bigPpdOption(static_cast<int>(random() % kBigPpdOptions));
        // The choice runs through 0 to 7 in turn, so 512 of the 4096 constraints hang on Choice0.
        // The forbidden list must not be empty, as its size is the divisor.
        ppd << "*UIConstraints: *" << cause << " Choice" << constraint % kBigPpdChoices << ' '
            << forbidden[random() % forbidden.size()] << '\n';
    }
    printer.write(kPpd, ppd.str());
}

} // namespace test
