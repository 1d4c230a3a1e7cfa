// Runs under with-avahi only.

#include "core/device/MibQueries.h"
#include "tests/core/device/DeviceFixture.h"

#include <csignal>

namespace test {
namespace {

using namespace core;
using namespace std::chrono_literals;

// The service name is percent-encoded: %20 stands for the space.
constexpr StringView kOfficePrinter = u"mdns://Office%20Printer._printer._tcp.local./queue";

struct Bonjour : DeviceFixture {
    std::optional<String> resolve(StringView uri, int timeout) const
    {
        // The time-out is written before the job is created, so its session can read the new
        // value.
        customize({u"Timeout", u"Bonjour", u"MilliSecond"}, timeout);
        return CopyIPAddressLpdOrBonjour(printer.createJob(u"Sample", uri)->session(),
                                         ConnectionType::Bonjour);
    }

    // The environment must give the daemon's process number; the last test stops and kills that
    // process.
    const pid_t daemon = std::stoi(std::getenv("AVAHI_PID"));
};

TEST_F(Bonjour, FindsThePrinterByItsServiceName)
{
    const Agent agent(printer, {}, "192.0.2.1:161");
    PDECoreContext& context = start(kOfficePrinter);
    EXPECT_EQ(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject).value().integer, 2);
    EXPECT_EQ(context.printerAddress, u"192.0.2.1");
}

TEST_F(Bonjour, GivesNoAddressForAnotherNameOrWithoutTime)
{
    EXPECT_EQ(resolve(u"mdns://Office._printer._tcp.local./", 1000), std::nullopt);
    // Has no service name, an unknown type and an escape that is not valid UTF-8.
    EXPECT_EQ(resolve(u"mdns://.no.type.%FF/", 1000), std::nullopt);
    EXPECT_EQ(resolve(kOfficePrinter, 999), std::nullopt) << "only whole seconds count";
}

// Has to stay last, as the daemon does not come back.
TEST_F(Bonjour, DoesNotWaitForADaemonThatHangsOrIsGone)
{
    const auto began = std::chrono::steady_clock::now();
    // A stopped daemon is still there but does not answer, so the time-out of one second has to
    // end the wait.
    kill(daemon, SIGSTOP);
    EXPECT_EQ(resolve(kOfficePrinter, 1000), std::nullopt);
    kill(daemon, SIGKILL);
    // The time-out of 60 seconds exceeds the limit of 20 below, so waiting it out would fail the
    // test.
    EXPECT_EQ(resolve(kOfficePrinter, 60'000), std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - began, 20s) << "D-Bus gives up after 25 seconds";
}

} // namespace
} // namespace test
