#include "host/Program.h"

#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace host;

TEST(Program, ThePrinterBelowARootIsLocalUnlessADeviceUriIsGiven)
{
    const ScratchPrinter printer;
    Options options{.root = printer.root()};
    const auto destination = openDestination(options, Installation::at(BUILD_TREE));
    EXPECT_TRUE(createJob(*destination, options)->printer().deviceUri->text().starts_with(u"usb://"));

    options.deviceUri = "socket://127.0.0.1";
    EXPECT_EQ(createJob(*destination, options)->printer().deviceUri->text(), u"socket://127.0.0.1");
}

} // namespace
} // namespace test
