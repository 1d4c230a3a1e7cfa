#include "core/util/Certificates.h"

#include "platform/foundation/System.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace core {
namespace {

using platform::Authorization;
using platform::kAuthorizationCancelled;
using Command = std::vector<std::string>;

const std::string kCertificate = "/certificates/a b; rm.cer";
const std::string kSystem = "/System/Library/Keychains/X509Anchors";
const std::string kOwn = "/home/Library/Keychains/X509Anchors";

/// Writes down the tools instead of running them, an administrator's behind "sudo".
struct Certificates : testing::Test, platform::Authority {
    struct Recorder : Authorization {
        explicit Recorder(Certificates& test)
            : test(test)
        {
        }

        Status runTool(const std::string& tool, const Command& arguments, Rights rights) override
        {
            Command& command = test.commands.emplace_back(arguments);
            command.insert(command.begin(), (rights == Rights::Administrator ? "sudo " : "") + tool);
            return test.commands.size() == test.failingStep ? test.failure : kNoError;
        }

        Certificates& test;
    };

    Certificates() { platform::setAuthority(this); }
    ~Certificates() override { platform::setAuthority(nullptr); }
    Result<std::unique_ptr<Authorization>> authorize() override
    {
        return {std::make_unique<Recorder>(*this)};
    }

    void playOldSystemWithOwnAnchors() const
    {
        platform::setSystemVersion(0x1028);
        for (const std::string& file : {kOwn, kSystem + ".bak", kSystem + ".bak1"})
            printer.write(platform::fromUtf8(file), "");
    }

    test::ScratchPrinter printer;
    std::vector<Command> commands;
    std::size_t failingStep = 0; ///< from 1
    Status failure = kAuthorizationCancelled;
};

TEST_F(Certificates, ANewSystemTakesItDirectly)
{
    failingStep = 1;
    const KeyChainOutcome outcome = entryKeyChain(kCertificate);
    EXPECT_EQ(outcome.status, kNoError);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(commands,
              (std::vector<Command>{{"sudo /usr/bin/certtool", "i", kCertificate, "k=" + kSystem, "d"}}));
}

TEST_F(Certificates, AnOldSystemTakesItThroughTheUsersKeychain)
{
    playOldSystemWithOwnAnchors();
    EXPECT_FALSE(entryKeyChain(kCertificate).cancelled);
    const std::vector<Command> expected{
        {"/bin/cp", kOwn, kOwn + ".bak"},
        {"/bin/cp", kSystem, kOwn},
        {"/usr/bin/certtool", "i", kCertificate, "k=X509Anchors", "d"},
        {"sudo /bin/cp", kSystem, kSystem + ".bak2"},
        {"sudo /bin/mv", kOwn, "/System/Library/Keychains/"},
        {"/bin/mv", kOwn + ".bak", kOwn},
    };
    EXPECT_EQ(commands, expected);
}

TEST_F(Certificates, CancellingPutsTheUsersKeychainBack)
{
    playOldSystemWithOwnAnchors();
    failingStep = 4;
    EXPECT_TRUE(entryKeyChain(kCertificate).cancelled);
    commands.erase(commands.begin(), commands.begin() + 4);
    EXPECT_EQ(commands, (std::vector<Command>{{"/bin/rm", kOwn}, {"/bin/mv", kOwn + ".bak", kOwn}}));
}

TEST_F(Certificates, TheUsersKeychainIsNotOverwrittenWithoutABackup)
{
    playOldSystemWithOwnAnchors();
    failingStep = 1;
    failure = kFailed;
    EXPECT_FALSE(entryKeyChain(kCertificate).cancelled);
    EXPECT_EQ(commands.size(), 1U);
}

} // namespace
} // namespace core
