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

    std::mt19937 random;
    const auto below = [&random](int limit) { return static_cast<int>(random() % limit); };
    for (int constraint = 0; constraint < kBigPpdConstraints; ++constraint) {
        const int first = below(kBigPpdOptions);
        const int second = (first + 1 + below(kBigPpdOptions - 1)) % kBigPpdOptions;
        ppd << "*UIConstraints: *" << bigPpdOption(first) << " Choice" << constraint % kBigPpdChoices << " *"
            << bigPpdOption(second) << " Choice" << 1 + below(kBigPpdChoices - 1) << '\n';
    }
    printer.write(kPpd, ppd.str());
}

} // namespace test
