#include "core/util/Certificates.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/System.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

#include <fstream>

namespace core {
namespace {

using platform::Authorization;
using platform::kAuthorizationCancelled;
using Command = std::vector<std::string>;
namespace fs = std::filesystem;

const std::string kCertificate = "/certificates/a b; rm.cer";
const std::string kSystem = "/System/Library/Keychains/X509Anchors";
const std::string kOwn = "/home/Library/Keychains/X509Anchors";

/// Writes down the tools, an administrator's behind "sudo", and does what the copy, move and remove tools
/// would, on files below the scratch root only.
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
            if (test.commands.size() == test.failingStep)
                return test.failure;
            return test.act(tool, arguments);
        }

        Certificates& test;
    };

    /// The system's keychains lie apart from the rest of the scratch root.
    Certificates()
    {
        platform::mapFolder(u"/System/Library/Keychains", printer.root() / "keychains");
        platform::setAuthority(this);
    }
    ~Certificates() override { platform::setAuthority(nullptr); }
    Result<std::unique_ptr<Authorization>> authorize() override
    {
        return {std::make_unique<Recorder>(*this)};
    }

    static std::string real(const std::string& path) { return platform::realPath(platform::fromUtf8(path)); }

    bool isScratch(const fs::path& path) const
    {
        return path.lexically_normal().string().starts_with(printer.root().string() + "/");
    }

    Status act(const std::string& tool, const Command& arguments) const
    {
        std::error_code error;
        if (tool == "/usr/bin/certtool") {
            if (arguments.at(2) == "k=X509Anchors") // the user's own
                std::ofstream(real(kOwn), std::ios::app) << "+certificate";
            return kNoError;
        }
        for (const std::string& path : arguments) {
            if (!isScratch(path))
                return platform::kFileNotFound;
        }
        if (tool == "/bin/cp")
            fs::copy_file(arguments.at(0), arguments.at(1), fs::copy_options::overwrite_existing, error);
        else if (tool == "/bin/mv")
            fs::rename(arguments.at(0),
                       arguments.at(1).ends_with('/') ? arguments.at(1) / fs::path(arguments.at(0)).filename()
                                                      : fs::path(arguments.at(1)),
                       error);
        else if (tool == "/bin/rm")
            fs::remove(arguments.at(0), error);
        return error ? kFailed : kNoError;
    }

    void playOldSystemWithOwnAnchors() const
    {
        platform::setSystemVersion(0x1028);
        const std::pair<std::string, std::string> files[] = {
            {kOwn, "own"}, {kSystem, "system"}, {kSystem + ".bak", "first"}, {kSystem + ".bak1", "second"}};
        for (const auto& [file, content] : files)
            printer.write(platform::fromUtf8(file), content);
    }

    std::string contentOf(const std::string& path) const
    {
        return platform::readFile(platform::fromUtf8(path)).value_or("(missing)");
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
    EXPECT_EQ(commands, (std::vector<Command>{
                            {"sudo /usr/bin/certtool", "i", kCertificate, "k=" + real(kSystem), "d"}}));
}

TEST_F(Certificates, AnOldSystemTakesItThroughTheUsersKeychain)
{
    playOldSystemWithOwnAnchors();
    EXPECT_FALSE(entryKeyChain(kCertificate).cancelled);
    const std::vector<Command> expected{
        {"/bin/cp", real(kOwn), real(kOwn + ".bak")},
        {"/bin/cp", real(kSystem), real(kOwn)},
        {"/usr/bin/certtool", "i", kCertificate, "k=X509Anchors", "d"},
        {"sudo /bin/cp", real(kSystem), real(kSystem + ".bak2")},
        {"sudo /bin/mv", real(kOwn), (printer.root() / "keychains/").string()},
        {"/bin/mv", real(kOwn + ".bak"), real(kOwn)},
    };
    EXPECT_EQ(commands, expected);
}

TEST_F(Certificates, TheToolsWorkOnTheFilesThatWereChecked)
{
    playOldSystemWithOwnAnchors();
    ASSERT_FALSE(entryKeyChain(kCertificate).cancelled);
    EXPECT_EQ(contentOf(kSystem), "system+certificate");
    EXPECT_EQ(contentOf(kSystem + ".bak"), "first");
    EXPECT_EQ(contentOf(kSystem + ".bak1"), "second");
    EXPECT_EQ(contentOf(kSystem + ".bak2"), "system");
    EXPECT_EQ(contentOf(kOwn), "own");
    EXPECT_FALSE(platform::fileExists(platform::fromUtf8(kOwn + ".bak")));
}

TEST_F(Certificates, CancellingPutsTheUsersKeychainBack)
{
    playOldSystemWithOwnAnchors();
    failingStep = 4;
    EXPECT_TRUE(entryKeyChain(kCertificate).cancelled);
    commands.erase(commands.begin(), commands.begin() + 4);
    EXPECT_EQ(commands,
              (std::vector<Command>{{"/bin/rm", real(kOwn)}, {"/bin/mv", real(kOwn + ".bak"), real(kOwn)}}));
    EXPECT_EQ(contentOf(kOwn), "own");
    EXPECT_EQ(contentOf(kSystem), "system");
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
