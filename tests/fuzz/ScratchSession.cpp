#include "tests/fuzz/ScratchSession.h"

#include "platform/foundation/Files.h"
#include "tests/support/FixturePlugIn.h"

#include <fstream>
#include <stdexcept>

namespace fuzz {

namespace {

struct Scratch {
    test::ScratchPrinter printer;
    test::DialogFixture dialog{printer.createJob(), test::fixturePlugIn()};

    Scratch() { dialog.start(); }
};

Scratch& scratch()
{
    static Scratch scratch;
    return scratch;
}

} // namespace

test::DialogFixture& scratchDialog()
{
    return scratch().dialog;
}

void writeInput(platform::StringView path, const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(platform::realPath(path), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!file.flush())
        throw std::runtime_error("cannot write " + platform::toUtf8(path));
}

} // namespace fuzz

/// libFuzzer calls it once before the first input. The toolbox and the libraries under it keep some memory
/// of their first window for good, which would pass for a leak of the input that opened it.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    (void)fuzz::scratchDialog();
    return 0;
}
