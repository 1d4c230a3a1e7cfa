/*
 * Checks how preferences are stored per user and per machine, how a dialog learns that another one
 * has written them, and how files of removed queues are cleaned up. Every write puts a time stamp
 * under the plug-in's own key, and each dialog remembers the stamp it last saw. Comparing the two
 * tells whether the file has news, and syncing takes over the new stamp. The clock is set by hand,
 * so the stamps are predictable.
 */
#include "core/settings/Preferences.h"

#include "core/plugin/PrivateTicketItem.h"
#include "core/settings/PropertyListFiles.h"
#include "core/settings/StaleQueues.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/System.h"
#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace core;
namespace fs = std::filesystem;

// Sets the clock to midnight on the first of January, which fixes the stamp of the next write.
void setYear(int year)
{
    platform::setClock(std::chrono::sys_days(std::chrono::year(year) / 1 / 1));
}

// Members are built from top to bottom, and the dialog starts once the session has been taken from
// it.
struct Preferences : testing::Test {
    Preferences() { dialog.start(); }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    PrintSession session = dialog.session();
};

TEST_F(Preferences, ADialogNoticesALaterWriteOfItsOwnPlugInOnly)
{
    DialogFixture twin(printer.createJob(), fixturePlugIn());
    DialogFixture cover(printer.createJob(), fixturePlugIn({}, u"Cover"));
    twin.start();
    cover.start();
    // Writes back what it has just read, so the stamp is the only thing meant to change.
    const auto writeIn = [](int year, const DialogFixture& writer) {
        setYear(year);
        return WriteUserPlistDictionaryArgument(writer.session(),
                                                CreateUserPListDictionaryArgument(writer.session()));
    };

    ASSERT_TRUE(writeIn(1971, dialog));
    // The other plug-in writes to the same file much later, but under its own stamp key, so the
    // dialog must not take notice.
    ASSERT_TRUE(writeIn(2005, cover));
    EXPECT_FALSE(PDECoreIsUserPListUpdated(session));

    ASSERT_TRUE(writeIn(2006, twin));
    // Stamps count seconds from 1904 and are stored as signed 32-bit numbers. 2006 gives
    // 3,218,918,400, which is above 2^31 and is stored less 2^32 as -1,076,048,896. The stamp of
    // 1971 is still positive, so a signed comparison would take the newer one for older.
    EXPECT_EQ(printer.readList(ScratchPrinter::kPreferences)[u"LastUpdated.Folioset"], Value(-1'076'048'896));
    EXPECT_TRUE(PDECoreIsUserPListUpdated(session)) << "a negative stamp is later than a positive one";
    EXPECT_EQ(PDECoreSyncUserPListTimeStamp(session), 3'218'918'400U);
    EXPECT_FALSE(PDECoreIsUserPListUpdated(session));
}

TEST_F(Preferences, AWriteInTheSecondOfTheLastOneIsStillNoticed)
{
    DialogFixture twin(printer.createJob(), fixturePlugIn());
    twin.start();
    const auto write = [](const DialogFixture& writer) {
        return WriteUserPlistDictionaryArgument(writer.session(),
                                                CreateUserPListDictionaryArgument(writer.session()));
    };
    setYear(2027);
    ASSERT_TRUE(write(twin));
    PDECoreSyncUserPListTimeStamp(session);

    // The clock stands still through all three writes, so the time alone cannot tell them apart.
    // After each write the other dialog must see a change, and it then syncs to be ready for the
    // next round.
    for (const DialogFixture* writer : {&twin, &dialog, &twin}) {
        ASSERT_TRUE(write(*writer));
        const DialogFixture& reader = writer == &twin ? dialog : twin;
        EXPECT_TRUE(PDECoreIsUserPListUpdated(reader.session())) << "the clock has not moved";
        PDECoreSyncUserPListTimeStamp(reader.session());
    }
    // The time is now a year before the last stamp, and the write must be noticed all the same.
    setYear(2026);
    ASSERT_TRUE(write(dialog));
    EXPECT_TRUE(PDECoreIsUserPListUpdated(twin.session())) << "the clock went back";
}

TEST_F(Preferences, TheMachineWideFileHasItsOwnPathAndStamp)
{
    constexpr StringView file = u"/Library/Preferences/trevalospren.printers.761.Sample.plist";
    // The folder does not exist yet, so nothing can be written there. Once it exists the answer is
    // yes, and asking must not create the file.
    EXPECT_FALSE(IsAdminPListWritable(u"761", u"Sample"));
    fs::create_directories(platform::realPath(u"/Library/Preferences"));
    EXPECT_TRUE(IsAdminPListWritable(u"761", u"Sample"));
    EXPECT_FALSE(platform::fileExists(file));

    // A stamp from outside differs from the one the dialog holds and counts as news. The dialog's
    // own write does not, because it remembers the stamp it wrote.
    printer.writeList(file, Dictionary{{u"LastUpdated.Folioset", 5}});
    EXPECT_TRUE(PDECoreIsAdminPListUpdated(session));
    EXPECT_TRUE(WriteAdminPlistDictionaryArgument(session, Dictionary{{u"Key", 1}}));
    EXPECT_FALSE(PDECoreIsAdminPListUpdated(session));
    EXPECT_TRUE(CreateAdminPListDictionaryArgument(session).contains(u"Key"));
    // The machine-wide stamp is kept apart: the one for the user's file has not moved.
    EXPECT_EQ(dialog.context().userPListStamp, 0U);
}

TEST_F(Preferences, ABadFileReadsAsEmptyAndABadPlaceIsNeverWritten)
{
    // A list whose root is an array instead of a dictionary reads as empty.
    printer.writeList(ScratchPrinter::kPreferences, Array{1});
    EXPECT_TRUE(CreateUserPListDictionary(u"761", u"Sample").empty());

    const auto before = platform::readFile(ScratchPrinter::kPreferences);
    // A Url cannot be stored in a property list. The write must fail without touching the file, so
    // its bytes are compared before and after.
    EXPECT_FALSE(WriteDictionaryToPlistFile({{u"Url", platform::Url(u"a:b")}}, ScratchPrinter::kPreferences));
    EXPECT_EQ(platform::readFile(ScratchPrinter::kPreferences), before);

    // A slash in the queue name could lead out of the preferences folder, so no path is made.
    EXPECT_FALSE(CreateUserPListPathString(u"761", u"x/../../../etc/passwd"));
    EXPECT_FALSE(CreateAdminPListPathString(u"761", u"a/b"));

    // A missing user folder makes the write fail; it is not created on the way.
    fs::remove_all(platform::realPath(platform::kUserPreferencesFolder));
    EXPECT_FALSE(WriteUserPlistDictionaryArgument(session, {}));
    EXPECT_FALSE(platform::fileExists(platform::kUserPreferencesFolder));
}

TEST_F(Preferences, TheCleanUpRemovesOnlyThisModelsQueuesThatAreGone)
{
    // The flag tells whether the file must survive. Other model numbers stay, even 7610, which
    // begins with 761, and so do names without the plist ending. A queue name is all that stands
    // between the model and the ending, and its case counts: Lab.2 and Office have PPDs, Lab and
    // office do not.
    const std::pair<StringView, bool> files[] = {
        {u"761.Office.plist", true}, {u"761.Lab.2.plist", true}, {u"761.Sample.plist", true},
        {u"751.Old.plist", true},    {u"7610.Old.plist", true},  {u"761.x.pl", true},
        {u"761.NoExtension", true},  {u"761.Old.plist", false},  {u"761.office.plist", false},
        {u"761.Lab.plist", false},
    };
    const auto pathOf = [](StringView name) {
        return u"/home/Library/Preferences/trevalospren.printers." + String(name);
    };
    for (const auto& [name, stays] : files)
        printer.write(pathOf(name), "");
    // The dictionary shares its entries with the ticket, so queues added here are seen by the
    // clean-up, and its removals show up here.
    const Dictionary queues = FindQueuesInTicket(u"761", session).value();
    for (const StringView queue : {u"Office", u"Old"})
        queues.set(queue, Dictionary());

    // Without the PPD folder no queue can be looked up. The clean-up must then remove nothing,
    // rather than take every queue for gone.
    fs::remove_all(platform::realPath(u"/etc/cups/ppd"));
    CleanJobticketAndPlistArgument(u"761", session);
    EXPECT_TRUE(platform::fileExists(pathOf(u"761.Old.plist"))) << "nothing is known to be gone";
    EXPECT_EQ(queues.size(), 3U);

    // The dialog's own queue has no PPD there.
    printer.write(u"/etc/cups/ppd/Office.ppd", "");
    // The PPDs are empty: it is enough that files of these names exist.
    printer.write(u"/etc/cups/ppd/Lab.2.ppd", "");
    CleanJobticketAndPlistArgument(u"761", session);
    for (const auto& [name, stays] : files)
        EXPECT_EQ(platform::fileExists(pathOf(name)), stays) << platform::toUtf8(name);
    // Office and the dialog's own queue remain in the ticket, and Old is gone together with its
    // file.
    EXPECT_EQ(queues.size(), 2U);
    EXPECT_FALSE(queues.contains(u"Old"));
    // Another model number leads to a list of its own, with a single queue in it.
    EXPECT_EQ(FindQueuesInTicket(u"751", session).value().size(), 1U);
}

} // namespace
} // namespace test
