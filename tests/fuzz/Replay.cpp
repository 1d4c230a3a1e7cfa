// The main of a fuzz target outside the fuzz build: prepares it as libFuzzer does, then feeds it each file
// that it is given, and each file of each folder that it is given, in the order of their names. A missing
// "seeds" or "found" folder is taken as empty, so that a target needs neither seeds of its own nor kept
// findings.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
/// A target may define it, to prepare what it needs before the first input.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

bool replay(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        std::cerr << file.native() << ": cannot be read\n";
        return false;
    }
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Exactly as long as the file, so that AddressSanitizer sees a read past its end.
    const std::vector<std::uint8_t> input(bytes.begin(), bytes.end());
    std::cout << file.native() << '\n' << std::flush;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int replayed = 0;
    for (const std::filesystem::path& argument : std::vector<std::filesystem::path>(argv + 1, argv + argc)) {
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(argument)) {
            for (const auto& entry : std::filesystem::directory_iterator(argument)) {
                if (entry.is_regular_file())
                    files.push_back(entry.path());
            }
            std::ranges::sort(files);
        } else if (std::filesystem::exists(argument)
                   || (argument.filename() != "seeds" && argument.filename() != "found")) {
            files.push_back(argument);
        }
        for (const auto& file : files) {
            if (!replay(file))
                return 1;
            ++replayed;
        }
    }
    std::cout << replayed << " inputs replayed\n";
    return replayed > 0 ? 0 : 1;
}
