/*
 * Checks how a document's paper is named and sorted into the size classes that the printer is
 * told. Page sizes go in through the media option; the answers depend on the PPD's sizes, the
 * ranges in the customization list and, on older systems, the user's list of custom papers. A
 * difference runs through the tests between the document's own paper and the destination paper
 * that counts once the job is scaled to fit.
 */
#include "core/ppd/Paper.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/System.h"
#include "tests/core/ppd/JobFixture.h"
#include "tests/support/FixturePlugIn.h"

namespace test {
namespace {

using namespace core;
using namespace platform::ticket_key;

class Paper : public JobFixture {
protected:
    /// What a new dialog on that paper tells the printer.
    std::optional<String> sizeClassOf(StringView media, bool landscape = false, bool scaled = false) const
    {
        // A dialog and job of its own for each call, so changes to the lists on disk take effect
        // and no earlier choice is left in the ticket.
        DialogFixture dialog(m_scratch.createJob(), fixturePlugIn());
        platform::PrintJob& job = dialog.job();
        // Fetched before the media option replaces it. For a scaled job it is put back, so that
        // the document stays on A4 and the medium is merely the paper it is fitted to.
        const Value a4 = job.pageFormat().item(kPaperInfoTicket).value();
        EXPECT_TRUE(job.applyOption(u"media", media));
        if (scaled) {
            job.pageFormat().set(kPaperInfoTicket, a4);
            job.applyOption(u"fit-to-page", u"");
        }
        job.applyOption(u"landscape", landscape ? u"yes" : u"no");
        dialog.start();
        EXPECT_EQ(UpdateSupportPageSizeArgument(dialog.session()), kNoError);
        // Empty if nothing was written to the ticket.
        return dialog.ticket()[u"SupportPageSize"].string();
    }
};

TEST_F(Paper, ThePrinterIsToldWhichSortOfPaperItGets)
{
    const struct {
        StringView media;
        String asDocument;
        String asDestination;
    } cases[] = {
        {u"A4", u"Off", u"Off"},
        {u"A4Wide", u"Off", u"Off"},
        {u"Custom.360x504", u"Postcard", u"Postcard"},
        {u"Custom.595x1297", u"Banner", u"Banner"},
        {u"Custom.361x504", u"OtherPSize", u"OtherPSize"},
        {u"Custom.2000x2000", u"Off", u"OtherPSize"},
    };
    for (const auto& [media, asDocument, asDestination] : cases) {
        for (const bool landscape : {false, true}) {
            SCOPED_TRACE(platform::toUtf8(media) + (landscape ? " in landscape" : ""));
            EXPECT_EQ(sizeClassOf(media, landscape), asDocument);
            EXPECT_EQ(sizeClassOf(media, landscape, true), asDestination);
        }
    }
}

TEST_F(Paper, TheFirstFittingRangeWinsAndWithoutRangesNothingIsWritten)
{
    const StringView file = ScratchPrinter::kCustomization;
    // Lowers the banner's minimum to 1 by 1, so that 300 by 400 is above it as well; the postcard
    // range is still the one that answers.
    m_scratch.setInList(file, {u"CustomPaper", u"Banner", u"MinWidth"}, u"1");
    m_scratch.setInList(file, {u"CustomPaper", u"Banner", u"MinHeight"}, u"1");
    EXPECT_EQ(sizeClassOf(u"Custom.300x400"), u"Postcard");

    // An empty value takes all ranges away, and without them the key stays out of the ticket.
    m_scratch.setInList(file, {u"CustomPaper"}, Value());
    EXPECT_FALSE(sizeClassOf(u"Custom.300x400"));
}

TEST_F(Paper, APrinterThatDoesNotAskIsNotTold)
{
    m_scratch.write(
        u"/etc/cups/ppd/Small.ppd",
        "*PPD-Adobe: \"4.3\"\n*OpenUI *PageSize: PickOne\n*PageSize A4: \"\"\n*CloseUI: *PageSize\n");
    m_job = m_scratch.createJob(u"Small");
    // This PPD has no SupportPageSize option, so the call fails and must leave the ticket as it
    // was.
    EXPECT_EQ(UpdateSupportPageSizeArgument(session()), kFailed);
    EXPECT_FALSE(choices().contains(u"SupportPageSize"));
}

TEST_F(Paper, OlderSystemsLookTheNameUpInTheUsersList)
{
    apply(u"media", u"Letter");
    // The list has another name for Letter, but it is not asked until the system version is
    // lowered below; up to then the PPD's text is used.
    m_scratch.writeList(u"/home/Library/Preferences/com.apple.print.custompapers.plist",
                        Dictionary{{u"Letter", Dictionary{{u"name", u"My paper"}}}});
    EXPECT_EQ(GetDocumentPaperName(session()).value(), u"US Letter");

    platform::setSystemVersion(0x1039);
    EXPECT_EQ(GetDocumentPaperName(session()).value(), u"My paper");
    // A name that the list lacks is returned as it came.
    EXPECT_EQ(GetCustomPaperNameFromPlist(u"Unlisted").value(), u"Unlisted");

    std::filesystem::remove_all(platform::realPath(platform::kUserPreferencesFolder));
    // With the folder gone the reading still has a usable value, the paper's plain name, next to
    // the status that reports the missing file.
    EXPECT_EQ(GetDocumentPaperName(session()).value(), u"Letter");
    EXPECT_EQ(GetDocumentPaperName(session()).status(), platform::kFileNotFound);
}

TEST_F(Paper, TheDisplayName)
{
    const std::pair<StringView, String> cases[] = {
        {u"Custom.612x792", u"US Letter"},
        {u"Custom.300x400", u"Custom.300x400"},
        {u"Custom.2000x2000", u"A4"},
    };
    for (const auto& [media, name] : cases) {
        apply(u"media", media);
        EXPECT_EQ(CopyDocumentPaperNameArgument(session()), name);
    }
    // Scaling makes the destination paper count, so the large sheet is now named itself.
    apply(u"fit-to-page", u"");
    EXPECT_EQ(CopyDocumentPaperNameArgument(session()), u"Custom.2000x2000");
}

TEST_F(Paper, CustomAndWidePapers)
{
    // A4 lying on its side. The PPD does not know the name "Mine", so the rectangle decides: it
    // matches A4 if the page is landscape and the last argument is true, and is custom in the
    // other combinations tried here.
    const PaperRect turnedA4{0, 0, 595, 842};
    EXPECT_FALSE(IsCustomPaper(session(), u"letter", std::nullopt, kPortrait, false));
    EXPECT_TRUE(IsCustomPaper(session(), u"Custom", std::nullopt, kPortrait, false));
    EXPECT_FALSE(IsCustomPaper(session(), u"Mine", turnedA4, kLandscape, true));
    EXPECT_TRUE(IsCustomPaper(session(), u"Mine", turnedA4, kLandscape, false));
    EXPECT_TRUE(IsCustomPaper(session(), std::nullopt, turnedA4, kPortrait, true));

    EXPECT_TRUE(IsWidePaper(session(), u"a4wide"));
    // The ending alone does not make a paper wide, whereas case is ignored for the one that is.
    EXPECT_FALSE(IsWidePaper(session(), u"A3Wide"));
    EXPECT_FALSE(IsWidePaper(session(), u"A4"));
}

} // namespace
} // namespace test
