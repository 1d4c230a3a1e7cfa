/*
 * Checks how options given as pairs of strings change a job's tickets and its PPD dictionary. The
 * fixture makes a new job for each test, applyOption reports whether it accepted a value, and the
 * effect is read back from the page format, the print settings or the marked PPD choices.
 */
#include "platform/printing/PrintJob.h"
#include "platform/printing/TicketKeys.h"
#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;
using namespace platform::ticket_key;

class JobOptions : public testing::Test {
protected:
    Ticket documentPaper() const { return m_job->pageFormat().nested(kPaperInfoTicket).value(); }
    std::optional<String> choiceOf(StringView keyword) const
    {
        return m_job->ppdDictionary()[keyword].string();
    }

    // Declared before the job because the job's initializer uses it, which also makes the job go
    // first on destruction.
    ScratchPrinter m_scratch;
    std::unique_ptr<PrintJob> m_job = m_scratch.createJob();
};

TEST_F(JobOptions, StandardOnesBecomeTicketItems)
{
    const struct {
        StringView name;
        StringView value;
        StringView item;
        Value expected;
    } cases[] = {
        {u"copies", u"12", kCopies, 12},
        {u"number-up", u"6", kLayoutColumns, 3},
        {u"number-up", u"2", kLayoutNUp, true},
        {u"number-up", u"1", kLayoutNUp, false},
        {u"number-up-layout", u"rltb", kLayoutDirection, 3},
        {u"number-up-layout", u"tbrl", kLayoutDirection, 6},
        {u"page-border", u"single-thick", kBorderType, 3},
        {u"page-border", u"none", kBorder, false},
        {u"fit-to-page", u"", kPageToPaperMapping, 2},
        {u"collate", u"false", kCopyCollate, false},
    };
    // The rows share one job, so number-up 1 has to switch off the layout that number-up 2
    // switched on.
    for (const auto& [name, value, item, expected] : cases) {
        EXPECT_TRUE(m_job->applyOption(name, value)) << toUtf8(name);
        EXPECT_EQ(m_job->printSettings().items()[item], expected) << toUtf8(name) << '=' << toUtf8(value);
        EXPECT_FALSE(choiceOf(name));
    }
    // Collation is a ticket item and also a PPD choice, stored in the PPD's spelling. Lookup
    // respects case, which is why the check for "collate" in the loop finds nothing.
    EXPECT_EQ(choiceOf(u"Collate"), u"False");
}

TEST_F(JobOptions, MediaFindsThePaperByAnyOfItsNames)
{
    const struct {
        StringView media;
        String keyword;
        double width;
        double length;
    } cases[] = {
        {u"letter", u"Letter", 612, 792},
        {u"iso_a3_297x420mm", u"A3", 842, 1191},
        {u"Cardstock,iso-a5", u"A5", 420, 595},
        {u"Custom.300x400", u"Custom.300x400", 300, 400},
        {u"Custom.4x6in", u"Custom.4x6in", 288, 432},
        {u"jis_b5_182x257mm", u"Custom.516x729", 516, 729},
    };
    // Sizes are in points, at 72 to the inch: 4x6in becomes 288 by 432, and 182 by 257 mm rounds
    // to 516 by 729. A size that matches no named paper here turns into a Custom keyword.
    for (const auto& [media, keyword, width, length] : cases) {
        SCOPED_TRACE(toUtf8(media));
        EXPECT_TRUE(m_job->applyOption(u"media", media));
        EXPECT_EQ(choiceOf(u"PageSize"), keyword);
        const PaperRect rect{0, 0, length, width};
        EXPECT_EQ(documentPaper().rect(kAdjustedPaperRect).value(), rect);
        EXPECT_EQ(m_job->printSettings().nested(kPaperInfoTicket)->rect(kUnadjustedPaperRect).value(), rect);
    }
    // Set by the Cardstock row and left alone by the later rows, which name no type.
    EXPECT_EQ(choiceOf(u"MediaType"), u"Cardstock");
}

TEST_F(JobOptions, TheOrientationTurnsTheAdjustedRectangleInEitherOrder)
{
    // The orientation comes first, so the paper chosen afterwards must be turned too: A5 is 595
    // long and 420 wide, and its adjusted rectangle becomes 420 long and 595 wide.
    ASSERT_TRUE(m_job->applyOption(u"orientation-requested", u"5") && m_job->applyOption(u"PageSize", u"A5"));
    EXPECT_EQ(m_job->pageFormat().int32(kOrientation).value(), kReverseLandscape);
    EXPECT_EQ(documentPaper().rect(kAdjustedPaperRect).value(), (PaperRect{0, 0, 420, 595}));
    EXPECT_EQ(documentPaper().rect(kUnadjustedPaperRect).value(), (PaperRect{0, 0, 595, 420}));

    ASSERT_TRUE(m_job->applyOption(u"orientation-requested", u"6"));
    EXPECT_EQ(documentPaper().rect(kAdjustedPaperRect).value(), (PaperRect{0, 0, 595, 420}));
}

TEST_F(JobOptions, UnusableValuesAreRefused)
{
    // A refused option must leave nothing half applied, so the tickets are compared with this
    // snapshot after all the attempts.
    const Dictionary before = m_job->savedTickets();
    const std::pair<StringView, StringView> cases[] = {
        {u"copies", u"0"},         {u"copies", u"2x"},          {u"copies", u"99999999999"},
        {u"number-up", u"3"},      {u"collate", u"maybe"},      {u"media", u""},
        {u"media", u"Napkin"},     {u"media", u"Custom"},       {u"media", u"Custom.0x400"},
        {u"media", u"Custom.300"}, {u"PageSize", u"Cardstock"}, {u"orientation-requested", u"1"},
    };
    for (const auto& [name, value] : cases)
        EXPECT_FALSE(m_job->applyOption(name, value)) << toUtf8(name) << '=' << toUtf8(value);
    EXPECT_EQ(m_job->savedTickets(), before);
}

TEST_F(JobOptions, OthersGoIntoThePpdDictionaryInThePpdsSpelling)
{
    // The PPD has to be edited before the job is created again, since the existing job was made
    // from the old text.
    m_scratch.replaceInPpd("*OriginalImageType CAD/", "*OriginalImageType Custom/");
    m_job = m_scratch.createJob();

    EXPECT_TRUE(m_job->applyOption(u"vqduplex", u"double"));
    EXPECT_EQ(choiceOf(u"VQDuplex"), u"Double");
    EXPECT_TRUE(ppdIsMarked(&m_job->ppd(), "VQDuplex", "Double"));

    EXPECT_TRUE(m_job->applyOption(u"OriginalImageType", u"Custom"));
    // libcups puts an underscore before a choice that is itself called Custom, to tell it from
    // custom values, so marking has to use that name.
    EXPECT_TRUE(ppdIsMarked(&m_job->ppd(), "OriginalImageType", "_Custom"));

    EXPECT_TRUE(m_job->applyOption(u"job-note", u"two words"));
    EXPECT_EQ(choiceOf(u"job-note"), u"two words");
}

} // namespace
} // namespace test
