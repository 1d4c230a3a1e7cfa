/*
 * Checks that an SNMP library without its functions turns a query into kNoReply, and that the
 * reason reaches stderr only when the option's rules ask for it. Ask has the form that
 * AcquireChoice wants for its reader, so the direct query and the one made through a rule entry
 * take the same path.
 */
#include "core/device/MibEvaluation.h"
#include "core/device/SnmpLibrary.h"

#include <gmock/gmock.h>

// Run where the SNMP library's name leads to a library without its functions.

namespace core {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

constexpr std::string_view kSystemObject = "1.3.6.1.2.1.1.2.0";

Result<MibValue> Ask(AsnType type, std::string_view identifier)
{
    return PdeSnmpGet({"snmpget", "-Os", "-c", "public", "-v", "1", "127.0.0.1", std::string(identifier)},
                      type, PrintSession());
}

TEST(MissingLibrary, IsLoggedOnlyForAnOptionWhoseRulesAskForIt)
{
    MibOidTableEntry entry{.keyword = u"Finisher",
                           .Enable = true,
                           .items = {{.Name = u"Unit"}},
                           .OIDs = {{std::string(kSystemObject), AsnType::ObjectIdentifier}}};

    CaptureStderr();
    EXPECT_EQ(Ask(AsnType::ObjectIdentifier, kSystemObject).status(), kNoReply);
    EXPECT_FALSE(AcquireChoice(entry, Ask));
    EXPECT_EQ(GetCapturedStderr(), "");
    ASSERT_FALSE(LoadSnmpLibrary()) << "the test needs the hollow library in place of the real one";

    // Nothing else in the entry changes, so the two lines expected below can come only from this
    // flag.
    entry.DispEnable = true;
    CaptureStderr();
    EXPECT_FALSE(AcquireChoice(entry, Ask));
    EXPECT_THAT(GetCapturedStderr(),
                testing::MatchesRegex("Mib Conditions2nd: Get \\[Finisher\\] Option\\(From printer\\)-+\n"
                                      "The printer cannot be asked: .*undefined symbol.*\n"));
}

} // namespace
} // namespace core
