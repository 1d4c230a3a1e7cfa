#include "folioset/lists/SavedLists.h"

#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

namespace folioset {
namespace {

using test::ScratchPrinter;
using testing::ElementsAre;
using Texts = std::vector<std::string>;

/// A saved list with those exception rows, and no arrays but its pages.
Dictionary List(Value name, const std::vector<String>& pages)
{
    const Array column{u"start"};
    for (const String& text : pages)
        column.append(text);
    column.append(u"end");
    const Dictionary list{{u"FL-PageNumber", column}};
    list.set(u"FL-Name", std::move(name));
    return list;
}

Dictionary With(const Dictionary& list, StringView key, Value value)
{
    list.set(key, std::move(value));
    return list;
}

Texts Column(const RowBuffer& rows, RowField field)
{
    Texts texts;
    for (const FoliosetRow& row : rows)
        texts.push_back(platform::toUtf8((row.*field).value_or(u"(none)")));
    return texts;
}

struct SavedListsTest : testing::Test {
    SavedListsTest()
    {
        dialog.start();
        context.printSession = dialog.session();
    }

    void load(const Array& lists)
    {
        printer.setInList(ScratchPrinter::kPreferences, {u"FL-Array"}, lists);
        MyMainBrowserLoadDataArgument(context);
        MyListEditBrowserLoadDataAllArgument(context);
    }

    Array saved() const { return *printer.readList(ScratchPrinter::kPreferences)[u"FL-Array"].array(); }

    /// Each list's name and the pages of its first exception row, which shows that they belong together.
    Texts loaded() const
    {
        Texts lists;
        for (int slot = 0; slot < kListSlots; ++slot) {
            const auto& name = context.listTable[slot].name;
            if (name || !context.listRows[slot].empty())
                lists.push_back(
                    platform::toUtf8(name.value() + u":" + *context.listRows[slot].at(1).pageText));
        }
        return lists;
    }

    ScratchPrinter printer;
    test::DialogFixture dialog{printer.createJob(), test::fixturePlugIn()};
    FoliosetPluginContext context;
};

TEST_F(SavedListsTest, AStoredListComesBackSortedWithItsOptions)
{
    context.currentEntry() = {.punchOption = u"4holes", .stapleOption = u"2Staples"};
    context.currentRows() = {
        {.startPage = kBodyStartPage},
        {.startPage = 7, .pageText = u"7", .printTypeText = u"Leer", .printType = u"Blank", .punch = u"On"},
        {.startPage = 2,
         .pageText = u"2-3",
         .inputSlot = u"Tray2",
         .staple = u"Off",
         .finishStapling = u"True"},
        {.startPage = kBodyEndPage},
    };
    const Dictionary preferences;
    EXPECT_EQ(StoreEditedList(context, preferences, u"Report"), 1U);
    context.listRows = {};
    dialog.ticket().set(u"VQDuplex", u"Double");

    load(*preferences[u"FL-Array"].array());

    const RowBuffer& rows = context.listRows[0];
    EXPECT_EQ(context.listTable[0].punchOption, u"4holes");
    EXPECT_EQ(context.listTable[0].stapleOption, u"2Staples");
    EXPECT_THAT(Column(rows, &FoliosetRow::pageText),
                ElementsAre("ListEdit1M_Body1", "2-3", "7", "ListEdit1M_BodyEnd"));
    EXPECT_THAT(Column(rows, &FoliosetRow::printType), ElementsAre("Double", "Same", "Blank", "Double"));
    EXPECT_THAT(Column(rows, &FoliosetRow::printTypeText),
                ElementsAre(testing::_, "Same as body", "Leer", testing::_));
    EXPECT_THAT(Column(rows, &FoliosetRow::inputSlot), ElementsAre("Auto", "Tray2", "Same", "Auto"));
    EXPECT_THAT(Column(rows, &FoliosetRow::staple), ElementsAre("None", "Off", "Same", "None"));
    EXPECT_THAT(Column(rows, &FoliosetRow::finishStapling), ElementsAre("(none)", "True", "False", "(none)"));
    EXPECT_THAT(Column(rows, &FoliosetRow::punch), ElementsAre("False", "Same", "On", "False"));
}

TEST_F(SavedListsTest, DamagedListsAreRepairedOrDroppedAndTheOthersUntouched)
{
    const Dictionary first = With(List(u"First", {u"1"}), u"Unknown", 7);
    const Dictionary last = List(u"Last", {u"9"});
    load({first, u"no dictionary", List({}, {u"3"}), List(u"Gap", {u"4", u""}),
          Dictionary{{u"FL-Name", u"No pages"}, {u"FL-PunchSet", Array{u"a", u"b", u"c"}}},
          Dictionary{{u"FL-Name", u"One row"}, {u"FL-PageNumber", Array{u"1"}}},
          Dictionary{{u"FL-Name", u"Body only"}, {u"FL-PunchSet", Array{u"a", u"b"}}}, last});

    EXPECT_THAT(loaded(),
                ElementsAre("First:1", "ListEdit1M_ListNN03~:3", "Body only:ListEdit1M_BodyEnd", "Last:9"));
    ASSERT_EQ(saved().size(), 4U);
    EXPECT_EQ(saved()[0], Value(first));
    EXPECT_EQ(saved()[1], Value(List(u"ListEdit1M_ListNN03~", {u"3"})));
    EXPECT_EQ(saved()[3], Value(last));
    EXPECT_EQ(context.listTable[3].punchOption, u"2holes");
}

TEST_F(SavedListsTest, RowsOfOneStartPageKeepTheOrderOfTheExchangeSort)
{
    load({List(u"A", {u"5", u"5-6", u"2", u"nonsense"})});
    EXPECT_THAT(Column(context.listRows[0], &FoliosetRow::pageText),
                ElementsAre("start", "nonsense", "2", "5", "5-6", "end"));
    load({List(u"A", {u"5", u"5-6", u"2"})});
    EXPECT_THAT(Column(context.listRows[0], &FoliosetRow::pageText),
                ElementsAre("start", "2", "5-6", "5", "end"));
}

TEST_F(SavedListsTest, AnArrayOfAnotherLengthIsIgnoredButNotOneWhoseBodyChoiceIsUnknown)
{
    dialog.ticket().set(u"VQDuplex", u"Sideways");
    const Dictionary list = List(u"A", {u"1"});
    list.set(u"FL-PunchValue", Array{u"On", u"On"});
    list.set(u"FL-PrintType", Array{u"", u"Two-sided", u""});
    load({list});

    EXPECT_EQ(context.listRows[0][1].punch, u"Same");
    EXPECT_EQ(context.listRows[0][1].printTypeText, u"Two-sided");
}

TEST_F(SavedListsTest, AListLongerThanTheMaximumLoadsItsFirstRowsAndStaysWhole)
{
    context.listMax = 2;
    const Array lists{List(u"Long", {u"8", u"6", u"4", u"2"})};
    load(lists);

    EXPECT_THAT(Column(context.listRows[0], &FoliosetRow::pageText), ElementsAre("start", "6", "8", "end"));
    EXPECT_EQ(context.listRows[0].back().startPage, kBodyEndPage);
    EXPECT_EQ(saved(), lists);
}

TEST_F(SavedListsTest, ListsPastTheTenthWaitUntilThereIsRoom)
{
    const Array lists{u"damaged"};
    for (int n = 1; n <= 12; ++n)
        lists.append(List(platform::format(u"L%d", {n}), {platform::format(u"%d", {n})}));
    load(lists);
    EXPECT_EQ(ListCount(context), kMaxLists);
    EXPECT_EQ(loaded().back(), "L10:10");

    ASSERT_TRUE(DeleteSavedList(context, 0));
    EXPECT_EQ(loaded().front(), "L2:2");
    EXPECT_EQ(loaded().back(), "L11:11");
    EXPECT_EQ(saved().size(), 11U);
}

TEST_F(SavedListsTest, DeleteKeepsTheOthersOptionsAndNeedsTheListInTheFile)
{
    load({List(u"A", {u"1"}), With(List(u"B", {u"2"}), u"FL-StapleOfDlg", u"2Staples")});
    ASSERT_TRUE(DeleteSavedList(context, 0));
    EXPECT_THAT(loaded(), ElementsAre("B:2"));
    EXPECT_EQ(context.listTable[0].stapleOption, u"2Staples");

    printer.setInList(ScratchPrinter::kPreferences, {u"FL-Array"}, Array());
    EXPECT_FALSE(DeleteSavedList(context, 0));
    EXPECT_THAT(loaded(), ElementsAre("B:2"));
}

TEST_F(SavedListsTest, TwoListsOfOneNameDoNotOverwriteEachOther)
{
    const Dictionary other = List(u"Other", {u"3"});
    load({List(u"Twin", {u"1"}), List(u"TWIN", {u"2"}), other});
    std::swap(context.listTable[1], context.listTable[2]);
    std::swap(context.listRows[1], context.listRows[2]);
    ASSERT_TRUE(MyBrowserSaveSortedList(context));
    EXPECT_EQ(saved(), (Array{List(u"Twin", {u"1"}), other, List(u"TWIN", {u"2"})}));

    ASSERT_TRUE(DeleteSavedList(context, 2));
    EXPECT_EQ(saved(), (Array{List(u"Twin", {u"1"}), other}));
}

TEST_F(SavedListsTest, AnEditReplacesTheListOfItsOldNameOrStoresNothing)
{
    load({List(u"A", {u"1"}), List(u"B", {u"2"})});
    const Dictionary preferences{{u"FL-Array", saved()}};
    context.editExistingList = true;
    context.currentList = 1;
    context.editListName = u"b";
    EXPECT_EQ(StoreEditedList(context, preferences, u"C"), 2U);
    EXPECT_THAT(loaded(), ElementsAre("A:1", "C:2"));

    const Value before = Value(preferences).deepCopy();
    context.editListName = u"Gone";
    EXPECT_EQ(StoreEditedList(context, preferences, u"D"), 0U);
    EXPECT_EQ(Value(preferences), before);
}

TEST_F(SavedListsTest, AStoreAfterAnUnnoticedChangeKeepsEachNameWithItsRows)
{
    load({List(u"A", {u"1"}), List(u"B", {u"2"})});
    const Dictionary preferences{
        {u"FL-Array", Array{List(u"B", {u"2"}), List(u"A", {u"1"}), List(u"Theirs", {u"3"})}}};
    context.currentList = 2;
    context.currentRows() = {
        {.startPage = kBodyStartPage}, {.startPage = 4, .pageText = u"4"}, {.startPage = kBodyEndPage}};

    EXPECT_EQ(StoreEditedList(context, preferences, u"Mine"), 4U);
    EXPECT_THAT(loaded(), ElementsAre("B:2", "A:1", "Theirs:3", "Mine:4"));
}

} // namespace
} // namespace folioset
