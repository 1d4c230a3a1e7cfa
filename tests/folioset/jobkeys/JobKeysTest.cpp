#include "folioset/jobkeys/JobKeys.h"

#include <gmock/gmock.h>

namespace folioset {
namespace {

using shared::TrayInfoItem;
using Words = std::map<std::string, std::string>;
using testing::IsSupersetOf;

/// Each table gives its own name and the choice, so a word shows where it came from.
Dictionary Tables()
{
    const std::map<String, std::vector<String>> choices{
        {u"InputSlot", {u"Auto", u"Full", u"Bare"}},
        {u"MediaType", {u"Plain", u"Thick", u"Glossy"}},
        {u"MediaWeight", {u"Heavy"}},
        {u"MediaColor", {u"Blue"}},
        {u"MediaPrePunch", {u"True", u"False"}},
        {u"MediaTypeToWeightConv", {u"Plain", u"Thick", u"Glossy"}},
        {u"MediaTypeToColorConv", {u"Plain", u"Thick"}},
        {u"MediaTypeTo2ndSideConv", {u"Plain", u"Thick"}},
        {u"StapleOption", {u"2Staples", u"1StapleLeft", u"Off"}},
        {u"Staple", {u"Off"}},
        {u"PunchOption", {u"2holes", u"4holes"}},
        {u"Punch", {u"Off"}},
        {u"FinishStapling", {u"True"}},
    };
    Dictionary tables;
    for (const auto& [name, keys] : choices) {
        const Dictionary table;
        for (const String& key : keys)
            table.set(key, name + u":" + key);
        tables.set(name, table);
    }
    return tables;
}

FoliosetRow PlainRow()
{
    return {.startPage = 1,
            .pageText = u"1-3,5",
            .printType = u"Single",
            .inputSlot = u"Full",
            .staple = u"Same",
            .finishStapling = u"True",
            .punch = u"Same"};
}

struct JobKeysTest : testing::Test {
    Words keysOf(RowBuffer rows)
    {
        rows.insert(rows.begin(), {.startPage = kBodyStartPage});
        rows.push_back({.startPage = kBodyEndPage});
        JobKeyInputs withRows = inputs;
        withRows.rows = rows;
        Words words;
        for (const auto& [key, word] : MakeJobKeys(withRows))
            words[platform::toUtf8(key)] = platform::toUtf8(word);
        return words;
    }

    const std::vector<TrayInfoItem> trays{
        {.slot = u"Full", .mediaType = u"Thick", .color = u"Blue", .prepunched = u"True", .weight = u"Heavy"},
        {.enabled = false, .slot = u"Bare", .mediaType = u"Glossy"},
        {.slot = u"Odd", .mediaType = u"Thick", .color = u"Plaid", .prepunched = u"Maybe", .weight = u"Lead"},
    };
    JobKeyInputs inputs{
        .listPunchOption = u"4holes",
        .listStapleOption = u"1StapleLeft",
        .ticket = {{u"Binding", u"TopBinding"},
                   {u"VQDuplex", u"Double"},
                   {u"VQInputSlot", u"Auto"},
                   {u"StapleOption", u"2Staples"},
                   {u"PunchOption", u"2holes"},
                   // Left by whichever list and row the editor showed last; they must not matter.
                   {u"FL-StapleSet", u"Off"},
                   {u"FL-StapleOption", u"2Staples"},
                   {u"FL-PunchOption", u"2holes"}},
        .trays = trays,
        .bodyTray = {.slot = u"Auto", .mediaType = u"Thick"},
        .tables = Tables(),
        .rowsSwitchStapling = true,
    };
};

TEST_F(JobKeysTest, ACoverAndARowHaveExactlyTheirItems)
{
    inputs.ticket.set(u"BackCoverPage", u"True");
    inputs.ticket.set(u"BackCoverOption", u"Blank");
    inputs.ticket.set(u"BackCoverTray", u"Bare");

    EXPECT_EQ(keysOf({PlainRow()}), (Words{
                                        {"FL-Enable_01", "true"},
                                        {"FL-PrintType_01", "BLANK"},
                                        {"FL-Binding_01", "TOP"},
                                        {"FL-Duplex_01", "ON"},
                                        {"FL-InputSlot_01", "InputSlot:Bare"},
                                        {"FL-MediaType_01", "MediaType:Glossy"},
                                        {"FL-MediaWeight_01", "MediaTypeToWeightConv:Glossy"},
                                        {"FL-MediaColor_01", "MediaTypeToColorConv:Plain"},
                                        {"FL-MediaPrePunched_01", "MediaPrePunch:False"},
                                        {"FL-Media2ndSide_01", "MediaTypeTo2ndSideConv:Plain"},
                                        {"FL-StapleSet_01", "StapleOption:2Staples"},
                                        {"FL-PunchSet_01", "PunchOption:2holes"},
                                        {"FL-TextOnTab_01", "NOSET"},
                                        {"FL-TabPosition_01", "NOSET"},
                                        {"FL-MediaTabType_01", "NONE"},
                                        {"FL-FinishStapling_01", "CONT"},
                                        {"FL-PageNumber_01", "42"},

                                        {"FL-Enable_02", "true"},
                                        {"FL-PrintType_02", "PRINT"},
                                        {"FL-Binding_02", "TOP"},
                                        {"FL-Duplex_02", "OFF"},
                                        {"FL-InputSlot_02", "InputSlot:Full"},
                                        {"FL-MediaType_02", "MediaType:Thick"},
                                        {"FL-MediaWeight_02", "MediaWeight:Heavy"},
                                        {"FL-MediaColor_02", "MediaColor:Blue"},
                                        {"FL-MediaPrePunched_02", "MediaPrePunch:True"},
                                        {"FL-Media2ndSide_02", "MediaTypeTo2ndSideConv:Thick"},
                                        {"FL-StapleSet_02", "StapleOption:2Staples"},
                                        {"FL-PunchSet_02", "PunchOption:2holes"},
                                        {"FL-MediaTabType_02", "NONE"},
                                        {"FL-FinishStapling_02", "FinishStapling:True"},
                                        {"FL-PageNumber_02", "312D332C35"},
                                    }));
}

TEST_F(JobKeysTest, CoversAreNumberedFirstAndOnlyTrueSwitchesThemOn)
{
    const struct {
        StringView front, back;
        std::vector<std::string> pages;
    } cases[] = {
        {u"True", u"True", {"46", "42", "312D332C35"}},
        {u"True", u"TRUE", {"46", "312D332C35"}},
        {u"true", u"False", {"312D332C35"}},
    };
    for (const auto& [front, back, expected] : cases) {
        inputs.ticket.set(u"FrontCoverPage", front);
        inputs.ticket.set(u"BackCoverPage", back);
        std::vector<std::string> pages;
        for (const auto& [key, word] : keysOf({PlainRow()})) {
            if (key.starts_with("FL-PageNumber_"))
                pages.push_back(word);
        }
        EXPECT_EQ(pages, expected);
    }
}

TEST_F(JobKeysTest, MissingSettingsLeaveTheirItemsOut)
{
    inputs.ticket.set(u"FrontCoverPage", u"True");
    const Words words = keysOf({{.conflict = true, .startPage = 1}});

    for (const char* key : {"FL-PrintType_01", "FL-InputSlot_01", "FL-MediaType_01", "FL-Media2ndSide_01"})
        EXPECT_FALSE(words.contains(key)) << key;
    Words row = words;
    std::erase_if(row, [](const auto& entry) { return entry.first.ends_with("_01"); });
    EXPECT_EQ(row,
              (Words{{"FL-Enable_02", "false"}, {"FL-Binding_02", "TOP"}, {"FL-MediaTabType_02", "NONE"}}));
}

TEST_F(JobKeysTest, PrintTypeAndTrayChooseSidesAndMedia)
{
    const Words fallbacks{{"FL-MediaWeight_01", "MediaTypeToWeightConv:Plain"},
                          {"FL-MediaColor_01", "MediaTypeToColorConv:Plain"},
                          {"FL-MediaPrePunched_01", "MediaPrePunch:False"}};
    const struct {
        String printType, tray;
        Words expected;
    } cases[] = {
        {u"Blank", u"Full", {{"FL-PrintType_01", "BLANK"}, {"FL-Duplex_01", "OFF"}}},
        {u"Double", u"Full", {{"FL-PrintType_01", "PRINT"}, {"FL-Duplex_01", "ON"}}},
        {u"Same",
         u"Same",
         {{"FL-Duplex_01", "ON"},
          {"FL-InputSlot_01", "InputSlot:Auto"},
          {"FL-MediaType_01", "MediaType:Thick"},
          {"FL-MediaColor_01", "MediaTypeToColorConv:Thick"}}},
        {u"Single", u"Gone", {{"FL-InputSlot_01", "NOSET"}, {"FL-MediaType_01", "MediaType:Plain"}}},
        {u"Single", u"Odd", fallbacks},
        {u"single", u"Full", fallbacks},
        {u"single",
         u"Full",
         {{"FL-PrintType_01", "NOSET"}, {"FL-Duplex_01", "NOSET"}, {"FL-StapleSet_01", "NOSET"}}},
    };
    for (const auto& [printType, tray, expected] : cases) {
        FoliosetRow row = PlainRow();
        row.printType = printType;
        row.inputSlot = tray;
        EXPECT_THAT(keysOf({row}), IsSupersetOf(expected)) << platform::toUtf8(printType + u" " + tray);
    }
}

TEST_F(JobKeysTest, RowsOfEveryPrintTypeFinishByTheirOwnSetting)
{
    const struct {
        String setting, body;
        bool switched;
        std::string staple, punch;
    } cases[] = {
        {u"On", u"False", true, "StapleOption:1StapleLeft", "PunchOption:4holes"},
        {u"On", u"True", true, "StapleOption:2Staples", "PunchOption:2holes"},
        {u"On", u"", true, "NOSET", "NOSET"},
        {u"Off", u"True", true, "Staple:Off", "Punch:Off"},
        {u"Same", u"False", true, "StapleOption:2Staples", "PunchOption:2holes"},
        {u"1StapleLeft", u"False", true, "NOSET", "NOSET"},
        {u"1StapleLeft", u"False", false, "StapleOption:1StapleLeft", "NOSET"},
        {u"Off", u"False", false, "StapleOption:Off", "Punch:Off"},
        {u"Same", u"False", false, "StapleOption:2Staples", "PunchOption:2holes"},
    };
    for (const auto& [setting, body, switched, staple, punch] : cases) {
        inputs.ticket.set(u"StapleSet", body);
        inputs.ticket.set(u"PunchSet", body);
        inputs.rowsSwitchStapling = switched;
        for (const char16_t* printType : {u"Single", u"Blank"}) {
            FoliosetRow row = PlainRow();
            row.printType = printType;
            row.staple = row.punch = setting;
            EXPECT_THAT(keysOf({row}),
                        IsSupersetOf(Words{{"FL-StapleSet_01", staple}, {"FL-PunchSet_01", punch}}))
                << platform::toUtf8(setting + u" " + body + u" " + printType);
        }
    }
}

TEST_F(JobKeysTest, WithoutTablesOnlyTheFixedWordsAreSet)
{
    inputs.tables = u"not a dictionary";
    Words words = keysOf({PlainRow()});
    ASSERT_EQ(words.size(), 15U);

    std::erase_if(words, [](const auto& entry) { return entry.second == "NOSET"; });
    EXPECT_EQ(words, (Words{{"FL-Enable_01", "true"},
                            {"FL-PrintType_01", "PRINT"},
                            {"FL-Binding_01", "TOP"},
                            {"FL-Duplex_01", "OFF"},
                            {"FL-MediaTabType_01", "NONE"},
                            {"FL-PageNumber_01", "312D332C35"}}));
}

TEST(DisabledJobKeysTest, ReachPastTheLastRowByTheTwoCovers)
{
    const FoliosetJobKeys keys = DisabledJobKeys(99);
    EXPECT_EQ(keys.size(), 101U);
    EXPECT_EQ(keys.at(u"FL-Enable_01"), u"false");
    EXPECT_EQ(keys.at(u"FL-Enable_101"), u"false");
}

} // namespace
} // namespace folioset
