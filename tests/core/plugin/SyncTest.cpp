/*
 * Checks how a dialog moves settings between the session's ticket, the preference list on disk and
 * the plug-in. Most tests start the dialog, change the ticket, the files or the plug-in's answers,
 * and then save or restore. They look at the plug-in calls, the returned status, the marks in the
 * ticket and the bytes on disk. The last two turn to the model dictionary and to the dumps made
 * when the ticket is compacted.
 */
#include "core/plugin/Diagnostics.h"
#include "core/settings/Preferences.h"
#include "platform/foundation/Files.h"
#include "platform/printing/TicketKeys.h"
#include "tests/core/plugin/RecordedDialog.h"

namespace test {
namespace {

namespace fs = std::filesystem;
using Sync = RecordedDialog;

constexpr StringView kLoginName = u"trevalospren.printers.loginName";

TEST_F(Sync, RestoringAddsOnlyTheInstalledOptionsAndWritesNoFile)
{
    // Gives the list known content, so that the comparison below would show even a rewrite that
    // changes a single byte.
    printer.writeList(ScratchPrinter::kPreferences, Dictionary{{u"LastUpdated.Folioset", 77}});
    const auto before = platform::readFile(ScratchPrinter::kPreferences);
    dialog.start();

    EXPECT_TRUE(dialog.ticket().contains(u"Finisher"));
    EXPECT_FALSE(dialog.ticket().contains(kLoginName));
    EXPECT_FALSE(PDECoreIsPresetCustomArgument(dialog.session()));
    EXPECT_FALSE(PDECoreIsUserPListUpdated(dialog.session()));
    EXPECT_EQ(platform::readFile(ScratchPrinter::kPreferences), before);

    // Set after start(), which has thus loaded without trouble; the plug-in's own status must come
    // out of restore() unchanged.
    answers["Load preferences"] = refuse;
    EXPECT_EQ(dialog.restore(), kOwnFailure);
}

TEST_F(Sync, AnyOtherByteSavesAndMarksTheTicket)
{
    dialog.start();
    // Drops the calls made by start(), so that the list below holds those of sync() alone.
    takeCalls();
    EXPECT_EQ(dialog.sync(2), kNoError);
    EXPECT_EQ(takeCalls(), (Calls{"Save ticket", "Save preferences"}));
    EXPECT_EQ(dialog.ticket()[u"IsPresetCustom"], Value(u"TRUE"));
    EXPECT_TRUE(PDECoreIsPresetCustomArgument(dialog.session()));

    // A mark that is already in the ticket survives a save, whereas the login name is written over
    // each time.
    dialog.ticket().set(u"IsPresetCustom", u"Mine");
    dialog.ticket().set(kLoginName, u"somebody else");
    dialog.save();
    EXPECT_EQ(dialog.ticket()[u"IsPresetCustom"], Value(u"Mine"));
    EXPECT_NE(dialog.ticket()[kLoginName], Value(u"somebody else"));

    // The session's flag follows the ticket: once the mark is gone, restoring clears what sync()
    // had set.
    dialog.ticket().remove(u"IsPresetCustom");
    dialog.restore();
    EXPECT_FALSE(PDECoreIsPresetCustomArgument(dialog.session()));
}

TEST_F(Sync, KeepsWhatThePlugInWroteToTheFileWhileItSavedTheTicket)
{
    dialog.start();
    // This answer runs in the middle of save(), after the ticket's turn and before that of the
    // preferences. Had the core read the list earlier and written that copy back, "Repaired" would
    // be lost.
    answers["Save ticket"] = [&] {
        printer.setInList(ScratchPrinter::kPreferences, {u"Repaired"}, true);
        return kNoError;
    };
    dialog.save();
    const Dictionary preferences = printer.readList(ScratchPrinter::kPreferences);
    EXPECT_TRUE(preferences.contains(u"Repaired"));
    EXPECT_TRUE(preferences.contains(u"Saved"));
}

TEST_F(Sync, AFailedSaveTakesPrintBack)
{
    dialog.start();
    // The order matters. A refused ticket save ends before any list is written, so no file exists
    // after the first round; a refused preference save still leaves one. The other way round, the
    // file would already be there.
    for (const auto& [step, writesFile] : {std::pair{"Save ticket", false}, {"Save preferences", true}}) {
        SCOPED_TRACE(step);
        // Replaces the whole map, so the step refused in the previous round succeeds again.
        answers = {{step, refuse}};
        dialog.context().printed = true;
        EXPECT_EQ(dialog.save(), kOwnFailure);
        EXPECT_FALSE(dialog.context().printed);
        EXPECT_EQ(platform::fileExists(ScratchPrinter::kPreferences), writesFile);
        EXPECT_TRUE(dialog.ticket().contains(u"IsPresetCustom"));
    }
}

TEST_F(Sync, WithoutATicketOnlyThePreferencesAreLoaded)
{
    dialog.start();
    takeCalls();
    // Empty data takes the ticket out of the session. Restoring then skips the ticket and
    // succeeds, while saving stops with kNoTicket before it calls the plug-in at all.
    dialog.session().setData(platform::ticket_key::kPrintSettingsTicket, {});
    EXPECT_EQ(dialog.restore(), kNoError);
    EXPECT_EQ(dialog.save(), kNoTicket);
    EXPECT_EQ(takeCalls(), Calls{"Load preferences"});
    EXPECT_FALSE(PDECoreGetModelDictionary(dialog.session()));
}

TEST_F(Sync, OnlyTheFirstSaveCleansUp)
{
    constexpr StringView stale = u"/home/Library/Preferences/trevalospren.printers.761.Old.plist";
    printer.write(stale, "");
    dialog.start();
    EXPECT_TRUE(platform::fileExists(stale));
    dialog.save();
    EXPECT_FALSE(platform::fileExists(stale));
    // The same file is put back, so its survival shows that the second save did not clean up
    // again.
    printer.write(stale, "");
    dialog.save();
    EXPECT_TRUE(platform::fileExists(stale));
}

TEST_F(Sync, APlugInThatTakesNoPartRemovesNoLists)
{
    printer.write(ScratchPrinter::kCustomization, "");
    printer.write(ScratchPrinter::kPreferences, "");
    // initialize() declines here, and the PPD is then taken away as well; a save in that state
    // must leave the preference list where it is.
    ASSERT_EQ(dialog.initialize(), platform::kExtensionTakesNoPart);
    ASSERT_TRUE(platform::removeFile(u"/etc/cups/ppd/Sample.ppd"));
    dialog.save();
    EXPECT_TRUE(platform::fileExists(ScratchPrinter::kPreferences));
}

TEST_F(Sync, APlugInWithoutAContextWritesNoPreferenceFile)
{
    printer.writeList(ScratchPrinter::kPreferences, Dictionary{{u"LastUpdated.Folioset", 77}});
    const auto before = platform::readFile(ScratchPrinter::kPreferences);
    answers["Create"] = refuse;
    ASSERT_EQ(dialog.initialize(), platform::kExtensionTakesNoPart);
    dialog.save();
    EXPECT_EQ(platform::readFile(ScratchPrinter::kPreferences), before);
}

TEST_F(Sync, TheModelDictionaryIsMadeWhereItIsMissingAndNowhereElse)
{
    dialog.start();
    const Dictionary items = dialog.job().printSettings().items();
    items.remove(u"Qib4");
    PDECoreGetModelDictionary(dialog.session()).value().set(u"Key", 1);
    // The key was set through the returned dictionary but is looked for in items, so the new
    // levels must be hung into the ticket and not be a detached copy.
    EXPECT_EQ(items[u"Qib4"], Value(Dictionary{{u"761", Dictionary{{u"Sample", Dictionary{{u"Key", 1}}}}}}));

    // Text stands where a dictionary is expected, and the answer is then empty.
    items.set(u"Qib4", Dictionary{{u"761", u"text"}});
    EXPECT_FALSE(PDECoreGetModelDictionary(dialog.session()));
}

TEST_F(Sync, CompactingDumpsTheTicketPrivatelyAndNeverThroughALink)
{
    constexpr StringView before = u"/tmp/deleteBEFORE.plist";
    printer.write(u"/tmp/victim", "precious");
    // The dump's path is a link to another file. Writing through it would destroy "precious", so
    // the link itself has to give way to a new file that its owner alone may read and write.
    fs::create_symlink("victim", platform::realPath(before));
    dialog.start();
    const auto dumped = [&](StringView path) {
        return platform::Ticket(printer.readList(path)).ppdDictionary().value();
    };

    EXPECT_EQ(PDECoreCompactDictionary(dialog.session()), kNoError);
    EXPECT_EQ(platform::readFile(u"/tmp/victim"), "precious");
    EXPECT_EQ(fs::status(platform::realPath(before)).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // "Saved" comes from the recorded plug-in's SaveData, so compacting has the plug-in save
    // again; the other choices are gone.
    EXPECT_EQ(dialog.ticket(), (Dictionary{{u"DictionaryCompact", u"True"}, {u"Saved", u"Yes"}}));
    EXPECT_EQ(dumped(u"/tmp/deleteAFTER.plist"), dialog.ticket());

    PDECoreCompactDictionary(dialog.session());
    // The ticket has lost Finisher by now, so a second dump would have replaced this one with a
    // list that lacks it.
    EXPECT_TRUE(dumped(before).contains(u"Finisher")) << "a second call changes nothing";
}

} // namespace
} // namespace test
