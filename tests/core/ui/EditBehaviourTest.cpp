#include "core/ui/ControlRecord.h"
#include "core/util/System.h"
#include "platform/foundation/System.h"
#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

class EditBehaviour : public ControlsFixture {
protected:
    void bind(StringView type, int maxLength, StringView text = {})
    {
        const Dictionary rule{{u"TextType", type}, {u"MaxLength", maxLength}};
        PDEControlDataInitialize(record, ControlKind::EditText, {}, nullptr, Dictionary{{u"TextInfo", rule}});
        PDEControlDataInstallHandlers(record, field, [this](const Window&, PDEControlData&, Event&) {
            reported.push_back(textOf(field));
        });
        SetEditTextCFString(field, text, Redraw::No);
        window.setKeyboardFocus(field);
        select(text.size(), text.size());
        reported.clear();
    }

    void select(std::size_t start, std::size_t end) const { SetEditTextSelection(field, {start, end}); }

    // Each gives the field's text afterwards.
    std::string type(StringView text) const
    {
        EXPECT_TRUE(robot::type(text));
        return textOf(field);
    }
    std::string compose(StringView text) const
    {
        EXPECT_TRUE(robot::compose(text));
        return textOf(field);
    }
    std::string paste(StringView text) const
    {
        platform::setScrapText(text);
        EXPECT_TRUE(robot::pasteWithMouse(field));
        return textOf(field);
    }

    Control field = control(kField);
    PDEControlData record;
    std::vector<std::string> reported;
};

TEST_F(EditBehaviour, RefusesForbiddenCharactersHoweverTheyArrive)
{
    for (const std::int32_t system : {kSystem10_4, 0x1028}) {
        platform::setSystemVersion(system);
        bind(u"digit", 0, u"99");
        select(1, 1);
        EXPECT_EQ(type(u"a1"), "919");
        EXPECT_EQ(paste(u"2b 3"), "91239");
        EXPECT_EQ(compose(u"\u30424"), "912349");
        platform::setScrapText(u"x5");
        robot::pressKey(u'v', key::kCommandModifier);
        EXPECT_THAT(reported, testing::ElementsAre("919", "91239", "912349", "9123459"));
    }
}

TEST_F(EditBehaviour, CountsWideCharactersTwiceAndSelectedOnesNotAtAll)
{
    bind(u"default", 4);
    EXPECT_EQ(type(u"aあいbc"), "aあb");
    select(0, 1);
    EXPECT_EQ(type(u"いZ"), "Zあb");

    select(1, 3);
    EXPECT_EQ(paste(u"うえ"), "Zあb") << "a paste that is too long is refused whole";
    EXPECT_EQ(compose(u"うえ"), "Zう") << "composed text is cut";
}

TEST_F(EditBehaviour, AFieldThatIsTooLongAlreadyOnlyShrinks)
{
    bind(u"default", 2, u"abcd");
    EXPECT_EQ(compose(u"x"), "abcd");
    robot::pressKey(key::kBackspace);
    EXPECT_EQ(textOf(field), "abc");
    robot::pressKey(key::kRight);
    EXPECT_EQ(textOf(field), "abc");
}

TEST_F(EditBehaviour, ValidatesAPasteOfAnySize)
{
    for (const std::size_t length : {20'000, 70'000}) {
        bind(u"digit", 0, u"1");
        EXPECT_EQ(paste(String(length, u'x') + u"2"), "12") << length;
    }
}

TEST_F(EditBehaviour, ASignGoesFirstAndOnTopOfTheLength)
{
    bind(u"sindigit", 2);
    EXPECT_EQ(type(u"1-23"), "12");
    select(0, 0);
    EXPECT_EQ(type(u"-"), "-12");

    bind(u"sindigit", 2, u"1");
    EXPECT_EQ(paste(u"-2"), "1");
    select(0, 1);
    EXPECT_EQ(paste(u"-34"), "-34");

    bind(u"sindigit", 0, u"-1");
    select(0, 0);
    EXPECT_EQ(paste(u"-2"), "-1");
}

TEST_F(EditBehaviour, APageListIsFilteredByWhatWillStay)
{
    bind(u"pagenum", 0);
    EXPECT_EQ(type(u"0,-10--02-,,12345"), "10-2,1234");
    select(5, 9);
    EXPECT_EQ(type(u"7"), "10-2,7");
}

TEST_F(EditBehaviour, ControlKeysAndACutAreReportedOnceEach)
{
    bind(u"digit", 4, u"1234");
    robot::pressKey(key::kBackspace);
    robot::pressKey(key::kLeft);
    select(1, 3);
    EXPECT_TRUE(robot::cutWithMouse(field));
    EXPECT_THAT(reported, testing::ElementsAre("123", "123", "1"));
}

TEST_F(EditBehaviour, AJapaneseInputMethodsYenSignIsFilteredAsAKey)
{
    const auto sendYen = [&] {
        Event update(platform::event::kTextInputUpdate);
        update.set(platform::parameter::kText, u"¥")
            .set(platform::parameter::kFixedLength, sizeof(char16_t))
            .set(platform::parameter::kScript, platform::kJapaneseScript)
            .set(platform::parameter::kLanguage, platform::kJapaneseLanguage);
        field.send(update);
    };
    bind(u"digit", 0, u"1");
    select(0, 1);
    sendYen();
    EXPECT_EQ(textOf(field), "1") << "the refused key replaces nothing";

    bind(u"graph", 0, u"1");
    sendYen();
    EXPECT_THAT(reported, testing::ElementsAre("1¥"));
}

TEST_F(EditBehaviour, SurvivesACallbackThatTakesRecordAndWindowAway)
{
    auto doomed = std::make_unique<PDEControlData>();
    PDEControlDataInitialize(*doomed, ControlKind::EditText, {}, nullptr, {});
    PDEControlDataInstallHandlers(*doomed, field,
                                  [&, word = std::string(99, 'x')](auto& owner, auto&, auto&) {
                                      doomed.reset();
                                      owner.dispose();
                                      reported.push_back(word);
                                  });
    window.setKeyboardFocus(field);
    robot::type(u"a");
    EXPECT_FALSE(window);
    EXPECT_THAT(reported, testing::ElementsAre(std::string(99, 'x')));
}

} // namespace
} // namespace test
