/*
 * Tests the path of an SNMP query from a queue's address to a typed value, mostly against an agent
 * that the test itself runs. The address tests need no agent: they fix which URIs and hosts may be
 * used at all. The others start a dialog on a queue URI, query through its context, and check the
 * value or status, what the context remembers of the printer, and often how many requests reached
 * the agent. Settings and files are put in place before the query that should meet them.
 */
#include "core/device/MibQueries.h"
#include "tests/core/device/DeviceFixture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace core;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

const std::string kSystemObject = "1.3.6.1.2.1.1.2.0";
const std::string kOwnObject = "1.3.6.1.4.1.32473.9.1.0";
const std::string kMissingObject = "1.3.6.1.4.1.32473.9.9.0";

using Queries = DeviceFixture;

TEST(Address, SchemesAreKnownByTheirExactPrefix)
{
    using enum ConnectionType;
    const std::pair<StringView, ConnectionType> cases[] = {
        {u"lpd://host/", Lpd},     {u"mdns://a._b._tcp.local./", Bonjour},
        {u"pap://*/Printer", Pap}, {u"usb://Printer", Usb},
        {u"LPD://host/", Unknown}, {u"ipp://lpd://", Unknown},
    };
    for (const auto& [uri, type] : cases)
        EXPECT_EQ(iGetProtocolByUrl(uri), type) << platform::toUtf8(uri);
}

TEST(Address, OnlyAHostWithANumericPortIsPassedOn)
{
    for (const char* good : {"printer", "print-1.example.org.", "192.0.2.7", "192.0.2.7:0161", "3rd:65535"})
        EXPECT_EQ(CheckedAgentAddress(platform::fromUtf8(good)), good);
    // An empty port is the one case here where the result differs from the input: the colon is
    // dropped.
    EXPECT_EQ(CheckedAgentAddress(u"printer:"), "printer");
    EXPECT_EQ(CheckedAgentAddress(String(255, u'a')), std::nullopt);
    for (const char* bad :
         {"", ":161", "161", "-Lfile", "unix:socket", "tcp:host:161", "host:65536", "host:-1", "a b", "a..b",
          "192.0.2", "192.0.2.256", "[::1]:161", "user@host", "drücker"})
        EXPECT_EQ(CheckedAgentAddress(platform::fromUtf8(bad)), std::nullopt) << bad;
}

TEST_F(Queries, ReadTheThreeTypesAndKeepTheAddressThroughErrors)
{
    // Two of these values test the limits of text: 300 characters come back as 255, and the bytes
    // 41 42 00 43 come back as "AB" because the text ends at the zero byte.
    const Agent agent(printer, {{kOwnObject, "octet_str " + std::string(300, 'x')},
                                {kFinisherObject, "integer -7"},
                                {kFolderObject, "octet_str 0x41420043"}});
    PDECoreContext& context = start(agent.uri());
    const auto get = std::bind_front(PDECoreGetMibValue, std::ref(context));

    EXPECT_EQ(get(AsnType::Integer, kFinisherObject).value().integer, -7);
    EXPECT_EQ(get(AsnType::ObjectIdentifier, kSystemObject).value().text, "1.3.6.1.4.1.32473.2.761");
    EXPECT_EQ(get(AsnType::OctetString, kOwnObject).value().text, std::string(255, 'x'));
    EXPECT_EQ(get(AsnType::OctetString, kFolderObject).value().text, "AB");

    // Each failure has its own status: a value of another type, an object the agent lacks, and
    // names that are refused. "-V" must not be taken for an option of the command.
    EXPECT_EQ(get(AsnType::Integer, kOwnObject).status(), kBadArgument);
    EXPECT_EQ(get(AsnType::Integer, kMissingObject).status(), kNoSuchName);
    EXPECT_EQ(get(AsnType::Integer, "-V").status(), kQueryRefused);
    CaptureStderr();
    EXPECT_EQ(get(AsnType::Integer, "1.3.nonsense").status(), kQueryRefused);
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("1.3.nonsense"));

    // An error that concerns only the object leaves the remembered connection alone, unlike a
    // missing reply, which clears it.
    EXPECT_EQ(context.connectionType, ConnectionType::Lpd);
    EXPECT_EQ(context.printerAddress, platform::fromUtf8(agent.address()));
    EXPECT_TRUE(get(AsnType::Integer, kFinisherObject));
}

TEST_F(Queries, CutTheLongestIdentifierLikeAnyText)
{
    // As many sub-identifiers as the library reads from a reply, 128, each of the most digits.
    std::string identifier = "1.3";
    // "1.3" already counts as two, so the loop adds 126 more: 3 + 126 * 11 = 1389 characters, far
    // beyond the 255 that are kept. The agent's leading dot is not part of the result.
    for (int count = 2; count < 128; ++count)
        identifier += ".4294967295";
    const Agent agent(printer, {{kOwnObject, "object_id ." + identifier}});
    PDECoreContext& context = start(agent.uri());

    EXPECT_EQ(PDECoreGetMibValue(context, AsnType::ObjectIdentifier, kOwnObject).value().text,
              identifier.substr(0, 255));
}

TEST_F(Queries, UseNoFileOfTheLibraryAndSayNothing)
{
    const Agent agent(printer);
    // Each of these would show if it were read: the nonsense line as a message, the host file by
    // sending the query to port 9, and the variables by a missing module or a new state directory.
    printer.write(u"/snmp/snmp.conf", "dumpPacket yes\nnonsense\n");
    printer.write(u"/snmp/hosts/udp:" + platform::fromUtf8(agent.address()) + u".conf",
                  "transport udp:127.0.0.1:9\n");
    const std::filesystem::path state = printer.root() / "state";
    setenv("SNMPCONFPATH", (printer.root() / "snmp").c_str(), 1);
    setenv("SNMP_PERSISTENT_DIR", state.c_str(), 1);
    setenv("MIBS", "+NO-SUCH-MIB", 1);
    PDECoreContext& context = start(agent.uri());

    CaptureStderr();
    EXPECT_TRUE(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject));
    EXPECT_EQ(GetCapturedStderr(), "");
    EXPECT_FALSE(std::filesystem::exists(state));
}

TEST_F(Queries, LeaveNoSocketOpen)
{
    const Agent agent(printer);
    const auto job = printer.createJob(u"Sample", agent.uri());
    // The iterator's own descriptor is counted too, but equally in both counts, so it cancels out.
    const auto openFiles = [] {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    };
    // Counted once the agent and the job exist, so that only the queries can change the number.
    // The four objects cover an answer, an unknown object, a value of the wrong type and an
    // unreadable name.
    const auto before = openFiles();
    for (const std::string& object :
         {kFinisherObject, kMissingObject, kSystemObject, std::string("nonsense")})
        GetMibValueGeneral(job->session(), AsnType::Integer, object);
    EXPECT_EQ(openFiles(), before);
}

TEST_F(Queries, SendTheConfiguredCommunityAndTryAsOftenAsConfigured)
{
    const Agent agent(printer);
    PDECoreContext& context = start(agent.uri());
    // The leading dash checks that the community is passed as a value and not read as an option.
    customize({u"PrinterInfo", u"Community"}, u"-wrong");
    // Two retries make three requests. The later call with no retries adds one, which gives the 3
    // + 1 at the end.
    setSnmpTimeout(50, 2);

    CaptureStderr();
    EXPECT_EQ(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject).status(), kNoReply);
    EXPECT_EQ(GetCapturedStderr(), "");
    // Without a reply the address is forgotten, so the next query has to work it out from the
    // queue again.
    EXPECT_EQ(context.connectionType, ConnectionType::Unknown);
    EXPECT_EQ(context.printerAddress, std::nullopt);

    customize({u"PrinterInfo", u"Community"}, u"private");
    setSnmpTimeout(20'000, 0);
    EXPECT_TRUE(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject));
    EXPECT_EQ(agent.requestCount(), 3 + 1);
}

TEST_F(Queries, GoOnlyToTheHostOfANetworkQueue)
{
    const Agent agent(printer);
    const String address = platform::fromUtf8(agent.address());
    // Most of these name the running agent, so a query that got through would be counted. The
    // total of 1 at the end belongs to the valid URI alone.
    for (const String& uri :
         {u"usb://" + address, u"pap://" + address, u"ipp://" + address, u"lpd://udp:" + address,
          String(u"lpd://-V/"), String(u"lpd:///"), String(u"mdns://a._printer._tcp/")}) {
        PDECoreContext& context = start(uri);
        EXPECT_EQ(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject).status(),
                  kPrinterUnreachable)
            << platform::toUtf8(uri);
        EXPECT_EQ(context.connectionType, ConnectionType::Unknown);
        EXPECT_EQ(context.printerAddress, std::nullopt);
    }
    EXPECT_EQ(GetMibValueGeneral({}, AsnType::Integer, kFinisherObject).status(),
              platform::kInvalidPrintSession);

    // The login ends at the last @, since the password holds one itself, and the path after the
    // host is cut off.
    PDECoreContext& context = start(u"lpd://user:p@ss@" + address + u"/queue");
    EXPECT_TRUE(PDECoreGetMibValue(context, AsnType::Integer, kFinisherObject));
    EXPECT_EQ(context.printerAddress, address);
    EXPECT_EQ(agent.requestCount(), 1);
}

TEST_F(Queries, TakeAnyCommandLine)
{
    const Agent agent(printer);
    const auto job = printer.createJob();
    const auto get = [&](std::vector<std::string> rest) {
        rest.insert(rest.begin(), {kSnmpCommand, "-c", "public", "-v", "1"});
        return PdeSnmpGet(rest, AsnType::Integer, job->session());
    };
    CaptureStderr();
    EXPECT_EQ(get({agent.address()}).status(), kBadArgument);
    EXPECT_EQ(get({"-?V", agent.address(), kFinisherObject}).status(), kBadArgument);
    // Asking for the version succeeds without a query, so the value is the empty one.
    EXPECT_EQ(get({"-V"}).value(), MibValue());
    GetCapturedStderr();

    // The request is sent again without the unknown object, except between one -Cf and the next.
    EXPECT_EQ(get({"-Cf", agent.address(), kMissingObject, kFinisherObject}).status(), kNoSuchName);
    // The option flips a state that outlasts the call, so the same arguments now give the opposite
    // outcome. The order of the two calls matters.
    EXPECT_EQ(get({"-Cf", agent.address(), kMissingObject, kFinisherObject}).value().integer, 2);
}

TEST_F(Queries, CheckTheModelWhenAskedTo)
{
    const Agent agent(printer);
    EXPECT_TRUE(PDECoreCheckMibPrinterModel(start(agent.uri())));
    EXPECT_FALSE(PDECoreCheckMibPrinterModel(start(agent.uri(), u"Sample741")));
    // The running context keeps the setting it has read, so its check still asks the agent. Only
    // the context started afterwards skips the query, which leaves three requests for four checks.
    customize({u"PrinterInfo", u"ModelCheck"}, {});
    EXPECT_FALSE(PDECoreCheckMibPrinterModel(dialog->context())) << "the setting is read once";
    EXPECT_TRUE(PDECoreCheckMibPrinterModel(start(agent.uri(), u"Sample741")));
    EXPECT_EQ(agent.requestCount(), 3);
}

} // namespace
} // namespace test
