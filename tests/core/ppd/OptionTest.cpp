/*
 * Checks how options are read from a PPD into lists of keys, display texts and papers, how these
 * lists are searched and extended, and how defaults are marked again. Small PPDs are written where
 * the sample one lacks an awkward case: names that differ in case only, other text encodings,
 * repeated page sizes, nested groups. The marking tests change the marks in libcups' own
 * structures and run the check twice, since the second run must find nothing left to do.
 */
#include "core/ppd/Option.h"

#include "core/ppd/Paper.h"
#include "core/ppd/PpdLookups.h"
#include "tests/core/ppd/JobFixture.h"

#include <array>
#include <cstring>

namespace test {
namespace {

using namespace core;

using Option = JobFixture;

// The default names no choice, "warm" and "WARM" differ in case only, and "ColdBlue" comes before
// "Cold", with which it begins. Searches that match loosely or stop at a prefix would go wrong
// here.
constexpr std::string_view kAwkwardOption = R"(*OpenUI *Tone/Ink tone: PickOne
*DefaultTone: Unknown
*Tone warm/First: ""
*Tone ColdBlue/Second: ""
*Tone Cold/Third: ""
*Tone WARM/Fourth: ""
*CloseUI: *Tone)";

TEST_F(Option, KnowsItsDefaultAndItsExactlyMarkedChoice)
{
    addToPpd(kAwkwardOption);
    // No choice is called Unknown, so both the default and the current index fall back to 0, which
    // is "warm".
    EXPECT_EQ(CreatePPDUIOption(ppd(), "Tone")->defaultIndex, 0);
    EXPECT_EQ(CreatePPDUIOption(ppd(), "Tone")->currentIndex, 0);
    EXPECT_EQ(PDECustomGetPPDDefaultItem(u"Tone", ppd()), u"warm");

    apply(u"Tone", u"ColdBlue");
    // The keyword is found in lower case too, and ColdBlue is the second choice, hence index 1.
    EXPECT_EQ(CreatePPDUIOptionWithCFKey(ppd(), u"tone")->currentIndex, 1);
    PPDUIOptionTiny tiny;
    ASSERT_TRUE(SetupPPDUIOptionTiny(tiny, ppd(), "Tone"));
    EXPECT_EQ(tiny.items.at(tiny.currentIndex).key, "ColdBlue");

    EXPECT_FALSE(CreatePPDUIOption(ppd(), "Absent"));
    // Without a PPD the result is empty, as it is for a keyword that the PPD lacks.
    EXPECT_FALSE(CreatePPDUIOption(nullptr, "Tone"));
}

TEST_F(Option, SearchesIgnoreCaseAndStayWithinTheChoices)
{
    addToPpd(kAwkwardOption);
    const auto option = CreatePPDUIOption(ppd(), "Tone");
    // Two choices match when case is ignored. This search ends at the last of them, Fourth, while
    // the next one takes the first, even though WARM is spelled exactly like the last.
    EXPECT_EQ(PPDUIOptionKeyToAlias(option.get(), u"warm"), u"Fourth");
    EXPECT_EQ(PDECustomGetPPDAliasItem(u"Tone", u"WARM", ppd()), u"First");
    EXPECT_EQ(PPDUIOptionAliasToKey(option.get(), u"third"), u"Cold");
    EXPECT_EQ(PPDUIOptionKeyToIndex(option.get(), std::nullopt), -1);
    EXPECT_EQ(PPDUIOptionKeyToIndex(nullptr, u"warm"), -1);
    // Four choices have the indexes 0 to 3, so 4 is just past the end and gives nothing.
    EXPECT_FALSE(PPDUIOptionIndexToKey(option.get(), 4));
    EXPECT_FALSE(PDECustomGetPPDKeyItemByIndex(u"Tone", -1, ppd()));
    // Here -1 leads to the first choice, unlike in the lookup above, which gives nothing for it.
    EXPECT_EQ(PDECustomGetJobTicketPPDDictByValue(u"Tone", ppd(), -1), u"warm");
}

TEST_F(Option, DisplayTextsAreRightInEveryEncodingOfThePpd)
{
    const struct {
        std::string encodingLine;
        std::string bytes;
        String text;
    } cases[] = {
        {"", "Gr\xFCn", u"Grün"},
        {"*LanguageEncoding: ISOLatin1\n", "Gr\xFCn", u"Grün"},
        {"*LanguageEncoding: MacStandard\n", "Gr\x9Fn", u"Grün"},
        {"*LanguageEncoding: JIS83-RKSJ\n", "\x97\xCE", u"緑"},
        {"*LanguageEncoding: UTF-8\n", "緑", u"緑"},
    };
    for (const auto& [encodingLine, bytes, text] : cases) {
        m_scratch.write(u"/etc/cups/ppd/Small.ppd", "*PPD-Adobe: \"4.3\"\n" + encodingLine + "*OpenUI *Ink/"
                                                        + bytes + ": PickOne\n*Ink A/" + bytes
                                                        + ": \"\"\n*CloseUI: *Ink\n");
        // A new job for each case, as the PPD was rewritten under the same name.
        m_job = m_scratch.createJob(u"Small");
        EXPECT_EQ(PDECustomGetPPDAliasKey(u"Ink", ppd()), text) << encodingLine;
        EXPECT_EQ(PDECustomGetPPDAliasItem(u"Ink", u"A", ppd()), text) << encodingLine;
    }
    // The small PPD has no installable options and no constraints; the answer is then nothing at
    // all, not an empty collection.
    EXPECT_FALSE(CreatePPDInstallableOptionDict(ppd()));
    EXPECT_FALSE(CreatePPDConstraintsArray(ppd()));
}

TEST(DisplayEncoding, FollowsTheLanguageEncodingExactly)
{
    using platform::Encoding;
    // Case and spaces count: UTF-8 and UTF8 are both known, but "utf8" and "UTF-8 " are not.
    // Whatever is unknown, the empty name included, becomes Mac Roman, and so does a missing PPD.
    const std::pair<std::string_view, Encoding> cases[] = {
        {"ISOLatin1", Encoding::IsoLatin1},
        {"WindowsANSI", Encoding::WindowsLatin1},
        {"JIS83-RKSJ", Encoding::MacJapanese},
        {"UTF-8", Encoding::Utf8},
        {"UTF8", Encoding::Utf8},
        {"utf8", Encoding::MacRoman},
        {"isolatin1", Encoding::MacRoman},
        {"UTF-8 ", Encoding::MacRoman},
        {"MacStandard", Encoding::MacRoman},
        {"", Encoding::MacRoman},
    };
    for (const auto& [name, encoding] : cases)
        EXPECT_EQ(DisplayEncoding(name), encoding) << name;
    EXPECT_EQ(GetCFStringEncodingFromPPD(nullptr), Encoding::MacRoman);
}

TEST_F(Option, PageSizeChoicesCarryTheirPaperWhenTheSizesLineUp)
{
    const auto option = CreatePPDUIOption(ppd(), "PageSize");
    const PPDUIOptionItem& letter = option->items.at(PPDUIOptionKeyToIndex(option.get(), u"Letter"));
    EXPECT_EQ(letter.paper.value().width, 612);
    EXPECT_EQ(letter.paper.value().length, 792);
    // The option is found under the lower-case keyword, but papers are attached for the exact
    // spelling PageSize alone.
    EXPECT_FALSE(CreatePPDUIOption(ppd(), "pagesize")->items.front().paper);

    // Adds a size without a choice, so the numbers of sizes and choices differ and no choice gets
    // a paper.
    addToPpd("*PaperDimension Stray: \"100 100\"");
    EXPECT_FALSE(CreatePPDUIOption(ppd(), "PageSize")->items.front().paper);
}

TEST_F(Option, PageSizeChoicesCarryThePaperOfTheirOwnNameInWhateverOrderTheSizesCome)
{
    const PPDPaperSize a4{595, 842, 830, 12, 12, 583};
    const PPDPaperSize letter{612, 792, 780, 12, 12, 600};
    // Follows the order of the initializers above. The PPD lists an imageable area as left,
    // bottom, right, top, so "12 12 583 830" for A4 becomes top 830, left 12, bottom 12, right
    // 583.
    const auto fields = [](const PPDPaperSize& paper) {
        return std::array{paper.width, paper.length, paper.top, paper.left, paper.bottom, paper.right};
    };
    const struct {
        std::string name;
        std::string ppd; ///< libcups lists the sizes in the order in which their names first come
        std::vector<PPDPaperSize> papers;
        StringView media;
        String found;
    } cases[] = {
        {"swapped",
         R"(*PPD-Adobe: "4.3"
*ImageableArea Letter: "12 12 600 780"
*ImageableArea A4: "12 12 583 830"
*PaperDimension Letter: "612 792"
*PaperDimension A4: "595 842"
*OpenUI *PageSize/Paper size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize Letter/US Letter: ""
*CloseUI: *PageSize
)",
         {a4, letter},
         u"A4",
         u"A4"},
        // Three sizes for three choices, so that they count alike.
        {"repeated",
         R"(*PPD-Adobe: "4.3"
*OpenUI *PageSize/Paper size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize A4/A4 again: ""
*PageSize Letter/US Letter: ""
*CloseUI: *PageSize
*PaperDimension A4: "595 842"
*ImageableArea A4: "12 12 583 830"
*PaperDimension Letter: "612 792"
*ImageableArea Letter: "12 12 600 780"
*PaperDimension B5: "498 709"
)",
         {a4, a4, letter},
         u"Letter",
         u"US Letter"},
    };
    for (const auto& [name, text, papers, media, found] : cases) {
        SCOPED_TRACE(name);
        m_scratch.write(u"/etc/cups/ppd/Small.ppd", text);
        m_job = m_scratch.createJob(u"Small");
        const auto option = CreatePPDUIOption(ppd(), "PageSize");
        // Must hold before the loop, which uses one index for both lists.
        ASSERT_EQ(option->items.size(), papers.size());
        for (std::size_t index = 0; index < papers.size(); ++index) {
            SCOPED_TRACE(platform::toUtf8(option->items[index].key));
            EXPECT_EQ(fields(option->items[index].paper.value()), fields(papers[index]));
        }
        // A document's paper is found among the choices by its size.
        apply(u"media", media);
        EXPECT_EQ(CopyDocumentPaperNameArgument(session()), found);
    }
}

TEST_F(Option, Appending)
{
    PPDUIOption option;
    // The second "a" is dropped as a repetition, while "A" counts as a key of its own. There are
    // fewer aliases than keys, so "A" gets an empty one.
    PPDUIOptionAppendItemsWithStrings(option, std::vector<String>{u"a", u"A", u"a"},
                                      std::vector<String>{u"first"});
    ASSERT_EQ(option.items.size(), 2U);
    EXPECT_EQ(option.items[0].alias, u"first");
    EXPECT_EQ(option.items[1].alias, u"");

    // The list is appended to itself, so the source may move while it grows. This way of appending
    // keeps repetitions: the result is a, A, a, A, with "A" at index 3. An empty list is reported
    // as false.
    EXPECT_TRUE(PPDUIOptionAppendItems(option, option.items));
    EXPECT_EQ(PPDUIOptionIndexToKey(&option, 3), u"A");
    EXPECT_FALSE(PPDUIOptionAppendItems(option, {}));
}

TEST_F(Option, DefaultsAreMarkedAgainOnlyForOptionsThatNobodyOwns)
{
    apply(u"Fold", u"TriFold");
    apply(u"FormEnable", u"True");
    apply(u"VQDuplex", u"Double");
    apply(u"Finisher", u"None");
    // FormEnable is kept because it is listed here. VQDuplex and Finisher are not listed and still
    // keep their marks, so of the four only Fold goes back to its default.
    const Dictionary kept{{u"FormEnable", u"True"}};
    EXPECT_TRUE(PPDUIOptionDefaultCheckDictionary(kept, ppd()));
    EXPECT_TRUE(ppdIsMarked(ppd(), "Fold", "None"));
    EXPECT_TRUE(ppdIsMarked(ppd(), "FormEnable", "True"));
    EXPECT_TRUE(ppdIsMarked(ppd(), "VQDuplex", "Double"));
    EXPECT_TRUE(ppdIsMarked(ppd(), "Finisher", "None"));
    // The result tells whether any mark was changed, and the first call has already done it all.
    EXPECT_FALSE(PPDUIOptionDefaultCheckDictionary(kept, ppd()));
}

TEST_F(Option, DefaultsAreNotMarkedAgainForThePageRegion)
{
    // Marking either of the two unmarks the other, so only the page size may be set back.
    m_scratch.write(u"/etc/cups/ppd/Small.ppd", R"(*PPD-Adobe: "4.3"
*OpenGroup: Paper/Paper
*OpenUI *PageSize/Paper size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize Letter/US Letter: ""
*CloseUI: *PageSize
*OpenUI *PageRegion/Paper region: PickOne
*DefaultPageRegion: A4
*PageRegion A4/A4: ""
*PageRegion Letter/US Letter: ""
*CloseUI: *PageRegion
*OpenUI *Tray/Tray: PickOne
*DefaultTray: Upper
*Tray Upper/Upper: ""
*Tray Lower/Lower: ""
*CloseUI: *Tray
*CloseGroup: Paper
)");
    m_job = m_scratch.createJob(u"Small");
    // Everything starts at its default; the two marks after it then give one choice that is kept
    // and one, Tray, that has to go back.
    ppdMarkDefaults(ppd());
    ppdMarkOption(ppd(), "PageSize", "Letter");
    ppdMarkOption(ppd(), "Tray", "Lower");
    const Dictionary kept{{u"PageSize", u"Letter"}};
    EXPECT_TRUE(PPDUIOptionDefaultCheckDictionary(kept, ppd()));
    EXPECT_TRUE(ppdIsMarked(ppd(), "PageSize", "Letter"));
    EXPECT_FALSE(ppdFindMarkedChoice(ppd(), "PageRegion"));
    EXPECT_TRUE(ppdIsMarked(ppd(), "Tray", "Upper"));
    // PageRegion still has no mark, and that alone must not count as something to change.
    EXPECT_FALSE(PPDUIOptionDefaultCheckDictionary(kept, ppd()));

    // Nothing is kept now, so PageSize returns to A4 as well, again without a mark for PageRegion.
    EXPECT_TRUE(PPDUIOptionDefaultCheckDictionary(Dictionary(), ppd()));
    EXPECT_TRUE(ppdIsMarked(ppd(), "PageSize", "A4"));
    EXPECT_FALSE(ppdFindMarkedChoice(ppd(), "PageRegion"));
}

/// libcups makes no subgroups of its own. This one takes the group's options over while it lives.
class Subgroup {
public:
    explicit Subgroup(ppd_group_t& group)
        : m_group(group)
    {
        std::strcpy(m_inner.name, "Inner");
        // m_inner starts zeroed, so swapping leaves the group without options of its own, and the
        // array has one owner at any time.
        std::swap(m_inner.options, m_group.options);
        std::swap(m_inner.num_options, m_group.num_options);
        m_group.subgroups = &m_inner;
        m_group.num_subgroups = 1;
    }
    // Has to run before the PPD is closed: libcups would otherwise free m_inner, which it did not
    // allocate, and miss the options.
    ~Subgroup()
    {
        std::swap(m_inner.options, m_group.options);
        std::swap(m_inner.num_options, m_group.num_options);
        m_group.subgroups = nullptr;
        m_group.num_subgroups = 0;
    }
    // A copy would swap the options a second time on its end, and m_group points into this very
    // object.
    Subgroup(const Subgroup&) = delete;
    Subgroup& operator=(const Subgroup&) = delete;

private:
    ppd_group_t& m_group;
    ppd_group_t m_inner{};
};

TEST_F(Option, DefaultsAreMarkedAgainInSubgroupsAndWhereNothingIsMarked)
{
    addToPpd(R"(*OpenGroup: Outer/Outer
*OpenUI *Shade/Shade: PickOne
*DefaultShade: Light
*Shade Light/Light: ""
*Shade Dark/Dark: ""
*CloseUI: *Shade
*CloseGroup: Outer)");
    apply(u"Shade", u"Dark");
    apply(u"Fold", u"TriFold");
    // Fold's mark taken away, as libcups does to PageRegion when PageSize is marked.
    ppd_choice_t* folded = ppdFindMarkedChoice(ppd(), "Fold");
    ASSERT_TRUE(folded);
    // libcups keeps a mark twice, as a flag in the choice and in the PPD's array of marked
    // choices, so both have to go.
    folded->marked = 0;
    cupsArrayRemove(ppd()->marked, folded);
    ASSERT_FALSE(ppdFindMarkedChoice(ppd(), "Fold"));

    // The group was appended to the PPD and is therefore the last one; the name is checked before
    // its options are moved.
    ppd_group_t& outer = platform::groupsOf(*ppd()).back();
    ASSERT_STREQ(outer.name, "Outer");
    {
        // Lives just for this call, so the options are back in their group before the PPD is
        // looked at again and closed.
        const Subgroup inner(outer);
        EXPECT_TRUE(PPDUIOptionDefaultCheckDictionary(Dictionary(), ppd()));
    }
    EXPECT_TRUE(ppdIsMarked(ppd(), "Shade", "Light"));
    EXPECT_TRUE(ppdIsMarked(ppd(), "Fold", "None"));
    EXPECT_FALSE(PPDUIOptionDefaultCheckDictionary(Dictionary(), ppd()));
}

} // namespace
} // namespace test
