/*
 * Checks the functions that turn ticket choices and PPD defaults into the numbers and flags of
 * single printer features. Each test edits the sample PPD, the ticket or both and compares the
 * result, often together with its status, since a usable value may come along with a failure. An
 * edit of the PPD starts a new job, so it has to come before any change to the ticket.
 */
#include "core/ppd/Features.h"

#include "core/ppd/FeatureCodes.h"
#include "tests/core/ppd/JobFixture.h"

namespace test {
namespace {

using namespace core;

using Features = JobFixture;

std::pair<std::int32_t, Status> outcome(Reading reading)
{
    return {reading.value, reading.status};
}

TEST_F(Features, TheTicketGoesBeforeThePpdsDefaultAndCaseCounts)
{
    changePpd("*DefaultPunchOption: None", "*DefaultPunchOption: 3holes");
    choices().remove(u"PunchOption");
    EXPECT_EQ(GetPunchOption(session()), kThreeHoles);
    // A number is no choice name, so the PPD's 3holes answers as if the entry were missing. The
    // text 4Holes further down is different: it is taken as the ticket's word, matches nothing
    // because of its capital, and gives 0 without a look at the default.
    choices().set(u"PunchOption", 2);
    EXPECT_EQ(GetPunchOption(session()), kThreeHoles);
    choices().set(u"PunchOption", u"4holes");
    EXPECT_EQ(GetPunchOption(session()), kFourHoles);
    choices().set(u"PunchOption", u"4Holes");
    EXPECT_EQ(GetPunchOption(session()), 0);
}

TEST_F(Features, WithoutTicketAndPpdEachHasAUsableValue)
{
    // An empty session has neither ticket nor PPD. The fallback differs by feature: -1, 0 or 2,
    // each with kFailed, and left for the binding.
    EXPECT_EQ(outcome(GetJimonModeHideOption({})), std::pair(-1, kFailed));
    EXPECT_EQ(outcome(GetCopyProtect({})), std::pair(-1, kFailed));
    EXPECT_EQ(outcome(GetOriginalImageType({})), std::pair(-1, kFailed));
    EXPECT_EQ(outcome(GetFold({})), std::pair(0, kFailed));
    EXPECT_EQ(outcome(GetSelectColor({})), std::pair(2, kFailed));
    EXPECT_EQ(GetBindPosition({}), kBindLeft);
    EXPECT_FALSE(bGetForm({}) || bIsProvided2in1Argument({}) || bIsProvidedWMarkArgument({}));
}

TEST_F(Features, ASecondOptionAnswersWhenTheFirstSaysNothing)
{
    changePpd("*DefaultFold: None", "*DefaultFold: TriFold");
    // A staple at the left says nothing about folding, so the PPD's TriFold answers; CenterStaple
    // implies a fold and goes before that default.
    choices().set(u"StapleOption", u"1StapleLeft");
    EXPECT_EQ(outcome(GetFold(session())), std::pair(kFoldLetter, kNoError));
    choices().set(u"StapleOption", u"CenterStaple");
    EXPECT_EQ(outcome(GetFold(session())), std::pair(kFoldCenterStaple, kNoError));

    EXPECT_EQ(GetJimonModeHideOption(session()).value, kCopyProtect);
    choices().set(u"JimonModeHideOption", u"Off");
    EXPECT_EQ(GetJimonModeHideOption(session()).value, kPatternShown);
}

TEST_F(Features, TheDefaultColourIsGivenWithAFailure)
{
    EXPECT_EQ(outcome(GetSelectColor(session())), std::pair(1, kNoError));
    // The value stays 1 and the status alone tells that the ticket had no choice. Without any
    // session the value is 2.
    choices().remove(u"SelectColor");
    EXPECT_EQ(outcome(GetSelectColor(session())), std::pair(1, kFailed));
}

TEST_F(Features, ACustomImageTypeIsKnownUnderTheNameThatLibcupsGivesIt)
{
    // libcups puts an underscore before a choice called Custom, as it keeps that name for choices
    // with parameters. Both the PPD's default and the plain name in the ticket must still lead to
    // 2.
    changePpd("*OriginalImageType CAD/", "*OriginalImageType Custom/");
    changePpd("*DefaultOriginalImageType: Document", "*DefaultOriginalImageType: Custom");
    EXPECT_EQ(GetOriginalImageType(session()).value, 2);
    choices().set(u"OriginalImageType", u"Custom");
    EXPECT_EQ(GetOriginalImageType(session()).value, 2);
}

TEST_F(Features, LongAndShortEdgesFollowTheSheet)
{
    const struct {
        StringView orientation;
        StringView pages;
        std::int32_t longEdge;
        std::int32_t shortEdge;
    } cases[] = {
        {u"portrait", u"4", kBindLeft, kBindTop},
        {u"reverse-portrait", u"2", kBindTop, kBindLeft},
        {u"landscape", u"1", kBindTop, kBindLeft},
        {u"landscape", u"6", kBindLeft, kBindTop},
    };
    for (const auto& [orientation, pages, longEdge, shortEdge] : cases) {
        apply(u"orientation-requested", orientation);
        apply(u"number-up", pages);
        choices().set(u"Binding", u"Long");
        EXPECT_EQ(GetBindPosition(session()), longEdge) << platform::toUtf8(pages);
        choices().set(u"Binding", u"Short");
        EXPECT_EQ(GetBindPosition(session()), shortEdge) << platform::toUtf8(pages);
    }
}

TEST_F(Features, ABookletGoesByTheTicketsBindingAlone)
{
    changePpd("*DefaultBinding: LeftBinding", "*DefaultBinding: TopBinding");
    choices().set(u"VQDuplex", u"Booklet");
    EXPECT_EQ(GetBookletType(session()), kBookletTop);
    // The PPD's default is still TopBinding, yet the result falls back to left: the default is not
    // asked.
    choices().remove(u"Binding");
    EXPECT_EQ(GetBookletType(session()), kBookletLeft);
}

TEST_F(Features, AFormValueOfAnotherTypeIsOfferedButNotOn)
{
    changePpd("*DefaultFormEnable: False", "*DefaultFormEnable: True");
    EXPECT_TRUE(bGetForm(session()));
    EXPECT_FALSE(bIsProvidedFormArgument(session()));
    // A boolean is not the text "True", so the form is off; as the entry exists, the PPD's default
    // of True does not step in either.
    choices().set(u"FormEnable", true);
    EXPECT_FALSE(bGetForm(session()));
    EXPECT_TRUE(bIsProvidedFormArgument(session()));
}

} // namespace
} // namespace test
