/*
 * Tests the record that stands behind one control: its default from the customization or the PPD,
 * its value going into the ticket, the checks on its text, and the handlers that report hits. A
 * record is first initialized and then, where needed, attached to a control of the fixture's
 * window. Record and control hold their values separately, so a click does not change the record.
 */
#include "core/ui/ControlRecord.h"

#include "core/ppd/Session.h"
#include "core/ui/ButtonBehaviour.h"
#include "core/ui/CoreEvents.h"
#include "platform/toolbox/Alert.h"
#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

// Its choices are 2holes, the default, 3holes and 4holes.
constexpr StringView kHoles = u"FL-PunchOption";

// Keeps one record that a test may initialize repeatedly; initialize reads the PPD of the
// fixture's dialog session.
class ControlRecord : public ControlsFixture {
protected:
    void initialize(ControlKind kind, StringView key = {}, const Dictionary& customization = {})
    {
        PDEControlDataInitialize(record, kind, key, GetPPDReference(dialog.session()), customization);
    }

    PDEControlData record;
};

TEST_F(ControlRecord, TakesItsDefaultFromTheCustomizationElseFromThePpd)
{
    using enum ControlKind;
    // A custom number counts choices from zero while control values start at 1, so 2 gives 3 and
    // the numeral "7" gives 8, even beyond the three choices. INT32_MAX stays as it is instead of
    // overflowing. Names match regardless of case, true counts as 1, and a value of an unusable
    // type falls back to the PPD default.
    const struct {
        ControlKind kind;
        Value custom;
        std::int32_t value;
    } cases[] = {
        {PopupButton, {}, 1},
        {PopupButton, 2, 3},
        {RadioGroup, u"3HOLES", 2},
        {PopupButton, u"7", 8},
        {PopupButton, true, 2},
        {PopupButton, Array(), 1},
        {PopupButton, INT32_MAX, INT32_MAX},
        {CheckBox, {}, 0},
        {CheckBox, u"4holes", 1},
    };
    for (const auto& each : cases) {
        const Dictionary customization;
        customization.set(u"Default", each.custom);
        initialize(each.kind, kHoles, customization);
        EXPECT_EQ(record.value, each.value) << "case " << &each - cases;
    }

    // The changed default reaches only a job created after the edit, so the record is initialized
    // from that job's session.
    printer.replaceInPpd("*DefaultFL-PunchOption: 2holes", "*DefaultFL-PunchOption: 4holes");
    const auto job = printer.createJob();
    PDEControlDataInitialize(record, PopupButton, kHoles, GetPPDReference(job->session()), {});
    EXPECT_EQ(PDEControlDataGetPPDAliasString(record), u"4 holes");
    PDEControlDataSetPPDValueString(record, u"3holes");
    // An unknown choice does not keep the previous one: the record goes from 3holes back to the
    // PPD default, now 4holes.
    PDEControlDataSetPPDValueString(record, u"no such choice");
    EXPECT_EQ(PDEControlDataGetPPDValueString(record), u"4holes");

    initialize(EditText, {}, {{u"Default", u"abc"}});
    EXPECT_EQ(record.text, u"abc");
    // A text field takes only a string as its default; a number leaves it empty rather than being
    // spelled out.
    initialize(EditText, {}, {{u"Default", 5}});
    EXPECT_EQ(record.text, u"");
}

TEST_F(ControlRecord, WritesOnlyARealChoiceIntoTheTicket)
{
    initialize(ControlKind::PopupButton, kHoles);
    // The valid 2 goes first and writes 3holes. The other values lie outside 1 to 3 and must leave
    // that entry untouched.
    for (const std::int32_t value : {2, 0, 4, INT32_MIN}) {
        record.value = value;
        UpdateTicketWithPDEControl(dialog.session(), record);
        EXPECT_EQ(dialog.ticket()[kHoles].string(), u"3holes") << value;
    }
}

TEST_F(ControlRecord, ChecksTextInOrderAndSaysWhatToDo)
{
    // Length is checked before characters, and characters before the numeric range, so a lone あ
    // with a minimum of 3 gives code 2, not 6. Length is not a character count: 1あ has two
    // characters but exceeds a maximum of 2. Empty text without a minimum length is still refused
    // by a range of 1 to 9. The range is skipped when both limits are 0; with 5 and 0, 6 is
    // refused but 5 passes.
    const struct {
        StringView text;
        int minLength, maxLength, minValue, maxValue;
        int code;
        const char* message;
    } cases[] = {
        {u"", 1, 0, 0, 0, 1, "“Copies” is empty"},
        {u"", 3, 0, 0, 0, 1, "at least 3"},
        {u"あ", 3, 0, 0, 0, 2, "at least 3"},
        {u"1あ", 0, 2, 0, 0, 3, "to 2 characters"},
        {u"1\U00020000", 0, 0, 5, 9, 6, "“1\U00020000”. Remove the character “\U00020000”"},
        {u"", 0, 0, 1, 9, 4, "from 1 to 9"},
        {u"6", 0, 0, 5, 0, 4, "from 5 to 0"},
        {u"5", 1, 1, 5, 0, 0, ""},
        {u"77", 0, 0, 0, 0, 0, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const Dictionary rule{
            {u"TextType", u"digit"}, {u"MinLength", each.minLength}, {u"MaxLength", each.maxLength}};
        initialize(ControlKind::EditText, {},
                   {{u"TextInfo", rule},
                    {u"MinValue", each.minValue},
                    {u"MaxValue", each.maxValue},
                    {u"Default", each.text}});
        const TextCheckResult result = PDEControlDataCheckTextEx(record, u"Copies");
        EXPECT_EQ(static_cast<int>(result.fault), each.code);
        EXPECT_EQ(result.message.has_value(), each.code != 0);
        EXPECT_THAT(platform::toUtf8(result.message.value_or(u"")), testing::HasSubstr(each.message));
    }
}

TEST_F(ControlRecord, ShowsARefusalInAnAlert)
{
    initialize(ControlKind::EditText, {}, {{u"TextInfo", Dictionary{{u"MinLength", 1}}}});
    std::string shown;
    // Queued first because the check below does not return until its alert is answered. The
    // message has to be read before the key closes the window.
    platform::whenIdle([&] {
        shown = textOf(platform::frontWindow().findControl(platform::kAlertMessage));
        robot::pressKey(key::kReturn);
    });
    EXPECT_FALSE(PDEControlDataCheckTextAndShowAlertArgument(record, u"Name", dialog.session()));
    EXPECT_THAT(shown, testing::HasSubstr("“Name” is empty"));

    record.text.emplace(u"x");
    // Nothing is queued to answer an alert here, so valid text must pass without showing one.
    EXPECT_TRUE(PDEControlDataCheckTextAndShowAlertArgument(record, u"Name", dialog.session()));
}

TEST_F(ControlRecord, ReportsAHitWithTheNewStateAndLetsItGoOn)
{
    std::vector<std::int32_t> reported;
    int hitsAtWindow = 0;
    const auto atWindow = window.installHandler({platform::event::kControlHit}, [&](auto&, auto&) {
        ++hitsAtWindow;
        // Reporting the hit as not handled keeps this observer from affecting it. The count of 1
        // proves that the record's own handler let the event travel on to the window.
        return kEventNotHandled;
    });
    initialize(ControlKind::CheckBox);
    PDEControlDataInstallHandlers(record, control(kCheckBox),
                                  [&](const Window& owner, PDEControlData& hit, Event&) {
                                      EXPECT_EQ(owner, window);
                                      // The control already has its new value when the callback
                                      // runs, while the record still holds 0.
                                      reported.push_back(hit.control.value());
                                  });

    robot::click(control(kCheckBox));
    EXPECT_EQ(hitsAtWindow, 1);
    EXPECT_EQ(record.value, 0) << "the record takes the value only when asked to";

    // A hit event that names no control is not reported, nor is the click after the handlers are
    // gone, which leaves a single entry in the list.
    Event withoutControl(platform::event::kControlHit);
    control(kCheckBox).send(withoutControl);
    PDEControlDataDisposeHandlers(record);
    robot::click(control(kCheckBox));
    EXPECT_THAT(reported, testing::ElementsAre(1));
}

TEST_F(ControlRecord, LittleArrowsStepWithinTheirRangeAndFollowAField)
{
    const Control arrows = control(kArrows); // 1 to 3, at 2
    std::vector<std::int32_t> reported;
    initialize(ControlKind::LittleArrows);
    PDEControlDataInstallHandlers(record, arrows, [&](const Window&, PDEControlData&, Event& step) {
        EXPECT_EQ(step.type(), kArrowStepEvent);
        reported.push_back(arrows.value());
    });
    // Starting at 2, the steps give 1, then 1 again at the minimum, then 2. A step that cannot
    // move the value is still reported.
    for (const auto part : {platform::kDownArrowPart, platform::kDownArrowPart, platform::kUpArrowPart})
        robot::clickPart(arrows, part);
    PDEControlDataDisposeHandlers(record);
    robot::clickPart(arrows, platform::kUpArrowPart);
    EXPECT_THAT(reported, testing::ElementsAre(1, 1, 2));

    // The arrows do not simply copy the field: 3 gives 2 here. A 9 beyond the range gives the
    // maximum of 3, and an empty field gives the minimum of 1. The rows share the same arrows, so
    // their order may matter.
    for (const auto& [text, value] : {std::pair{u"3", 2}, {u"9", 3}, {u"", 1}}) {
        SetEditTextCFString(control(kField), text, Redraw::No);
        BtnSyncTextAndArrowIfTextUnderArrowMin(arrows, control(kField));
        EXPECT_EQ(arrows.value(), value);
    }
}

} // namespace
} // namespace test
