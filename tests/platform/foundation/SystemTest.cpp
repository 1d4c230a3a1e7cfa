/*
 * Checks the settable clock, and the running of tools with arguments passed on literally.
 */
#include "platform/foundation/System.h"

#include "platform/foundation/Authorization.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using Rights = Authorization::Rights;

TEST(Clock, CountsFrom1904AndWrapsIn2040)
{
    setClock(std::chrono::sys_seconds());
    EXPECT_EQ(secondsSince1904(), 2'082'844'800U);
    // 2,212,122,501 + 2,082,844,800 is 2^32 + 5, so the 32-bit count wraps to 5.
    setClock(std::chrono::sys_seconds(std::chrono::seconds(2'212'122'501)));
    EXPECT_EQ(secondsSince1904(), 5U);
    setClock(std::nullopt);
}

TEST(Authorization, RunsAUsersToolWithoutAShellAndNeverAnAdministrators)
{
    const std::unique_ptr<Authorization> rights = authorize().value();
    const std::string tool = "/usr/bin/test";
    EXPECT_EQ(rights->runTool(tool, {"a b; $x", "=", "a b; $x"}, Rights::User), kNoError);
    // A shell would expand two unset variables to nothing, and test counts the lone "=" left over
    // as true. Failure shows that the names arrived as written.
    EXPECT_EQ(rights->runTool(tool, {"$x", "=", "$y"}, Rights::User), kFailed);
    EXPECT_EQ(rights->runTool("/no/such/tool", {}, Rights::User), kFileNotFound);
    EXPECT_EQ(rights->runTool(tool, {"true"}, Rights::Administrator), kAuthorizationDenied);
}

} // namespace
} // namespace test
