/*
 * Checks the life of a print job: its initial choices, the reason given when it cannot be created,
 * how long its session and handles stay valid, and how saved tickets are laid over another job.
 * Each test builds its own scratch printer, whose PPD supplies the defaults.
 */
#include "platform/printing/PrintJob.h"

#include "platform/printing/TicketKeys.h"
#include "tests/support/ScratchPrinter.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace platform;
using namespace platform::ticket_key;
using testing::HasSubstr;

// Wraps the items under the print settings key, the shape in which applyTickets expects them.
Dictionary savedSettings(const Dictionary& items)
{
    return {{String(kPrintSettingsTicket), items}};
}

TEST(PrintJob, StartsWithTheDefaultsOfTheJobsOwnOptions)
{
    const ScratchPrinter scratch;
    const auto job = scratch.createJob();
    EXPECT_EQ(job->ppdDictionary()[u"VQDuplex"].string(), u"Single");
    EXPECT_EQ(job->ppdDictionary()[u"PageSize"].string(), u"A4");
    for (const StringView keyword : {u"PageRegion", u"Finisher", u"FoliosetSetting"})
        EXPECT_FALSE(job->ppdDictionary().contains(keyword)) << toUtf8(keyword);
    EXPECT_TRUE(ppdIsMarked(&job->ppd(), "PageSize", "A4"));
    // Finisher is marked with its default in the PPD although the loop above found it absent from
    // the job's dictionary, so the two must not be taken for copies of each other.
    EXPECT_TRUE(ppdIsMarked(&job->ppd(), "Finisher", "Booklet"));
    EXPECT_EQ(job->pageFormat().nested(kPaperInfoTicket)->rect(kAdjustedPaperRect).value(),
              (PaperRect{0, 0, 842, 595}));
}

TEST(PrintJob, SaysWhyAPpdCannotBeRead)
{
    const ScratchPrinter scratch;
    scratch.write(u"/text.ppd", "not a PPD\n");
    const std::pair<std::optional<Url>, std::string> cases[] = {
        {std::nullopt, "has no PPD"},
        {Url::fromPath(u"/missing.ppd"), "missing.ppd: No such file"},
        {Url::fromPath(u"/text.ppd"), "text.ppd: Missing"},
    };
    // The rows fail at successive stages: no file given, a file that cannot be opened, and one
    // that opens but does not parse. The reason has to name the file where there is one.
    for (const auto& [file, expected] : cases) {
        std::string reason;
        EXPECT_FALSE(PrintJob::create({.id = u"Queue", .descriptionFile = file}, reason));
        EXPECT_THAT(reason, HasSubstr(expected));
    }
}

TEST(PrintJob, ReadsAPpdThatNamesItsModelTwice)
{
    // libcups loses the first name: a leak of its own, which the sanitized build lets pass.
    const ScratchPrinter scratch;
    scratch.appendToPpd("*NickName: \"TREVAL OSPREN corvane 761, again\"\n");
    const auto job = scratch.createJob();
    EXPECT_STREQ(job->ppd().nickname, "TREVAL OSPREN corvane 761, again");
}

TEST(PrintJob, ItsSessionAndHandlesDieWithItAndAreNotReused)
{
    const ScratchPrinter scratch;
    auto job = scratch.createJob();
    const PrintSession session = job->session();
    // The session data holds a handle to the job's live ticket, not a copy, so copies set through
    // it show up in the job's print settings.
    const Ticket::Handle handle = session.data(kPrintSettingsTicket)->int32().value();
    Ticket::fromHandle(handle).value().set(kCopies, 4);
    EXPECT_EQ(job->printSettings().int32(kCopies).value(), 4);

    // The old job is destroyed before the new one exists, the moment when a freed handle could be
    // given out again. The old handle must resolve to nothing, not to a ticket of the new job.
    job.reset();
    job = scratch.createJob();
    EXPECT_NE(job->session(), session);
    EXPECT_FALSE(Ticket::fromHandle(handle));
    EXPECT_FALSE(session.currentPrinter());
    EXPECT_EQ(session.data(kPpdReference).status(), kInvalidPrintSession);
}

TEST(PrintJob, SavedTicketsRestoreAnotherJobAndShareNothingWithIt)
{
    const ScratchPrinter scratch;
    const auto first = scratch.createJob();
    ASSERT_TRUE(first->applyOption(u"media", u"A3") && first->applyOption(u"landscape", u""));
    // Going through a file shows that the saved tickets consist of values a property list can hold
    // and read back unchanged.
    scratch.writeList(u"/saved.plist", first->savedTickets());

    const Dictionary saved = scratch.readList(u"/saved.plist");
    const auto second = scratch.createJob();
    ASSERT_TRUE(second->applyTickets(saved));
    EXPECT_EQ(second->savedTickets(), first->savedTickets());
    EXPECT_TRUE(ppdIsMarked(&second->ppd(), "PageSize", "A3"));

    // Containers are shared when copied, so applyTickets has to copy deeply. Otherwise these two
    // options would write through into saved.
    ASSERT_TRUE(second->applyOption(u"landscape", u"no") && second->applyOption(u"Note", u"x"));
    EXPECT_EQ(saved, first->savedTickets());
}

TEST(PrintJob, ChoicesAreLaidOverKeyByKey)
{
    const ScratchPrinter scratch;
    const auto job = scratch.createJob();
    ASSERT_TRUE(
        job->applyTickets(savedSettings({{String(kPpdDictionary), Dictionary{{u"Finisher", u"None"}}}})));
    // The applied dictionary mentions Finisher alone, so keeping VQDuplex shows a merge and not a
    // replacement.
    EXPECT_EQ(job->ppdDictionary()[u"VQDuplex"].string(), u"Single");
    EXPECT_TRUE(ppdIsMarked(&job->ppd(), "Finisher", "None"));
}

TEST(PrintJob, WhatIsNoSavedTicketChangesNothing)
{
    const ScratchPrinter scratch;
    const auto job = scratch.createJob();
    const Dictionary before = job->savedTickets();
    // The last entry pairs a valid copies item with a malformed PPD dictionary. Everything must be
    // validated before anything is stored, or the copies would already have changed.
    for (const Value& saved : Array{
             u"text",
             Dictionary{{u"FL-Array", Dictionary()}},
             Dictionary{{String(kPageFormatTicket), 1}},
             savedSettings({{String(kCopies), 2}, {String(kPpdDictionary), u"text"}}),
         })
        EXPECT_FALSE(job->applyTickets(saved));
    EXPECT_EQ(job->savedTickets(), before);
}

} // namespace
} // namespace test
