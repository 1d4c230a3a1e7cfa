/*
 * Checks reading, replacing and private writing of files through the paths that realPath maps to
 * real ones. Each test starts with "old" in one file, and those where writing may fail or go
 * astray check that it is still there. Replacements under a size limit run in a child process,
 * since the limit and the signal handler would stay in force for later tests.
 */
#include "platform/foundation/Files.h"

#include "tests/support/ScratchPrinter.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Optional;
namespace fs = std::filesystem;

constexpr StringView kFile = u"/folder/file";
constexpr rlim_t kRoom = 1000;

class Files : public testing::Test {
protected:
    void SetUp() override { m_scratch.write(kFile, "old"); }

    /// For a child process. It replaces the file while no file can grow past kRoom, and exits with 1 when
    /// that is reported as a success.
    [[noreturn]] static void replaceWithoutRoom(std::size_t size, void (*whenFull)(int))
    {
        const rlimit limit{kRoom, kRoom};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, whenFull);
        // Exit code 0 stands for the expected failure. _Exit skips the exit handlers and static
        // destructors that the child shares with the test.
        std::_Exit(replaceFile(kFile, std::string(size, 'x')) ? 1 : 0);
    }

    ScratchPrinter m_scratch;
};
using FilesDeathTest = Files;

TEST_F(Files, TheLongestMappingWinsAndNoPathLeadsOut)
{
    // A mapping covers whole names only: /a/bc falls under /a and not under /a/b. Steps up stop at
    // the root, so the path with three of them ends at /x.
    mapFolder(u"/a/", "/one");
    mapFolder(u"/a/b", "/two");
    EXPECT_EQ(realPath(u"/a"), "/one");
    EXPECT_EQ(realPath(u"/a/bc"), "/one/bc");
    EXPECT_EQ(realPath(u"//a//b/é"), "/two/é");
    EXPECT_EQ(realPath(u"/a/b/../../../x"), m_scratch.root() / "x");
    // Cut at the null character, this path would name a file that exists, so it has to be refused
    // whole.
    EXPECT_FALSE(readFile(String(kFile) + u'\0' + u".plist"));
}

TEST_F(Files, OnlyRegularFilesAreRead)
{
    // Opening a pipe that has no writer can block, so a reader that does not look at the file's
    // type could hang here.
    ASSERT_EQ(mkfifo(realPath(u"/folder/pipe").c_str(), 0600), 0);
    EXPECT_FALSE(readFile(u"/folder/pipe"));
    EXPECT_FALSE(readFile(u"/folder"));
    EXPECT_FALSE(listFolder(kFile));
}

TEST_F(Files, ReplacingKeepsThePermissionsAndMakesNoFolder)
{
    const fs::perms mode = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(realPath(kFile), mode);
    EXPECT_TRUE(replaceFile(kFile, "new"));
    EXPECT_EQ(readFile(kFile), "new");
    EXPECT_EQ(fs::status(realPath(kFile)).permissions(), mode);
    EXPECT_FALSE(replaceFile(u"/nowhere/file", "new"));
}

TEST_F(FilesDeathTest, AWriteWithoutRoomFailsAndLeavesOnlyTheOldFile)
{
    // The smaller one fits Qt's buffer, and so fails only when that is flushed.
    for (const std::size_t size : {2 * kRoom, 1000 * kRoom}) {
        // With the signal ignored, a write past 1000 bytes returns an error. The folder's listing
        // shows that no temporary file remains.
        EXPECT_EXIT(replaceWithoutRoom(size, SIG_IGN), testing::ExitedWithCode(0), "");
        EXPECT_EQ(readFile(kFile), "old");
        EXPECT_THAT(listFolder(u"/folder"), Optional(ElementsAre(u"file")));
    }
}

TEST_F(FilesDeathTest, AWriterThatIsKilledHalfwayLeavesTheOldFile)
{
    // The signal arrives at the write that crosses the limit, and SIGKILL then leaves no chance to
    // tidy up. So only the old text is checked, not the listing.
    const auto die = [](int) { std::raise(SIGKILL); };
    EXPECT_EXIT(replaceWithoutRoom(1000 * kRoom, die), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(readFile(kFile), "old");
}

TEST_F(Files, APrivateFileIsNeverWrittenThroughALink)
{
    fs::create_symlink(realPath(kFile), realPath(u"/soft"));
    fs::create_hard_link(realPath(kFile), realPath(u"/hard"));
    for (const StringView link : {u"/soft", u"/hard"}) {
        // Writing through either link would change the text of kFile. Both names end up with a new
        // file that only the owner can read and write.
        EXPECT_TRUE(writePrivateFile(link, "secret"));
        EXPECT_EQ(readFile(link), "secret");
        EXPECT_EQ(fs::status(realPath(link)).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readFile(kFile), "old");
    }
}

TEST_F(Files, AskingWhetherAFileCanBeWrittenChangesNothing)
{
    // A missing file counts as writable where its folder exists, and asking must not create it.
    EXPECT_TRUE(canWriteFile(kFile));
    EXPECT_TRUE(canWriteFile(u"/folder/missing"));
    EXPECT_FALSE(canWriteFile(u"/nowhere/file"));
    EXPECT_EQ(readFile(kFile), "old");
    EXPECT_THAT(listFolder(u"/folder"), Optional(ElementsAre(u"file")));
}

} // namespace
} // namespace test
