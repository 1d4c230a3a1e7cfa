/*
 * Covers the helpers that read, write and fit control texts, fill controls from the PPD, and turn
 * list callbacks into events. The tests work on real controls in the fixture's window and then
 * look at what the controls show. Errors come back as status codes, and a disposed control is an
 * expected input rather than a crash. Conversions to byte strings are checked against character
 * counts, because the two differ outside ASCII.
 */
#include "core/ui/ControlHelpers.h"

#include "core/ui/ControlStr255.h"
#include "core/ui/CoreEvents.h"
#include "core/util/System.h"
#include "platform/foundation/System.h"
#include "tests/core/ui/ControlsFixture.h"

namespace test {
namespace {

using ControlHelpers = ControlsFixture;

TEST_F(ControlHelpers, SelectionsWorkAlikeOnOldAndNewSystems)
{
    const Control field = control(kField);
    // The whole sequence runs once per system version and must give the same results, so the text
    // and selection are set anew at the start of each pass.
    for (const std::int32_t system : {kSystem10_3, 0x1028}) {
        SCOPED_TRACE(system);
        platform::setSystemVersion(system);
        SetEditTextCFString(field, u"あé-あ", Redraw::No);
        SetEditTextSelection(field, {1, 3});
        EXPECT_EQ(CopyEditTextCurSelCFString(field), u"é-");
        // é is the single byte 0x8E in Mac Roman. The size of 4 below counts one byte for each of
        // the four characters, where UTF-8 would need 9.
        EXPECT_EQ(GetEditTextCurSelText(field), "\x8E-");
        EXPECT_EQ(MyGetEditTextByteSize(field), 4);

        EXPECT_EQ(ReplaceEditTextCurSelText(field, "\x9F", Redraw::Yes), kNoError);
        EXPECT_EQ(textOf(field), "あüあ");
        // Replacing the selection leaves an empty selection right after the inserted text: one
        // character was put in at offset 1, so the caret is at 2.
        EXPECT_EQ(GetEditTextSelection(field), TextSelection({2, 2}));
    }
}

TEST_F(ControlHelpers, ShortTextsStopAt255Bytes)
{
    SetEditTextCFString(control(kField), String(300, u'7'), Redraw::No);
    // The text is cut at 255 bytes, but the length call still reports all 300, so the two results
    // cannot be assumed to agree.
    EXPECT_EQ(GetEditTextText(control(kField)), std::string(255, '7'));
    EXPECT_EQ(GetEditTextTextLength(control(kField)), 300U);

    SetEditTextPasswordCFString(control(kPassword), u"sésame", Redraw::No);
    EXPECT_EQ(CFStringFromStr255(GetEditTextPasswordText(control(kPassword)).value()), u"sésame");
}

TEST_F(ControlHelpers, AControlThatIsGoneIsABadArgument)
{
    const Control field = control(kField);
    // Missing text is refused even for a live control, whereas an empty validation procedure is
    // accepted, even on a label.
    EXPECT_EQ(SetStaticTextCFString(control(kLabel), std::nullopt, Redraw::No), kBadArgument);
    EXPECT_EQ(SetEditTextValidationProc(control(kLabel), {}), kNoError);
    window.dispose();
    EXPECT_EQ(CopyEditTextCFString(field).status(), kBadArgument);
    EXPECT_EQ(SetEditTextEmpty(field, Redraw::Yes), kBadArgument);
    EXPECT_EQ(SetEditTextValidationProc(field, {}), kBadArgument);
    EXPECT_EQ(SetControlTooltipMessage(field, std::nullopt, std::nullopt), kBadArgument);
    // This call returns a plain answer and no status, so a control that is gone counts as empty.
    EXPECT_TRUE(IsEmptyEditText(field));
}

TEST_F(ControlHelpers, ShortensAStaticTextUntilItFits)
{
    const Control label = control(kLabel);
    const auto shortened = [&](StringView text) {
        SetStaticTextCFString(label, text, Redraw::No);
        EXPECT_EQ(OmitStaticTextWithinBounds(label), kNoError);
        return textOf(label);
    };
    EXPECT_EQ(shortened(u"1, 2"), "1, 2");
    EXPECT_THAT(shortened(u"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12"),
                testing::MatchesRegex(R"(1, 2, 3.*\.\.\.)"));
    EXPECT_LE(label.bestBounds()->bottom, label.bounds().bottom);

    // At a height of 2 no text can fit. The first letter is kept before the dots, but a lone
    // composed character gives way to dots entirely instead of losing its accent.
    label.setBounds(label.bounds().resizedTo(80, 2));
    EXPECT_EQ(shortened(u"Nothing fits"), "N...");
    EXPECT_EQ(shortened(u"e\u0301"), "...");
}

TEST_F(ControlHelpers, FillsFromTheSessionsPpdWhenGivenNoOption)
{
    // The PPD has to be edited before the new job is created. The fixture's own job dates from
    // before the edit, so the session is taken from the new one.
    printer.replaceInPpd("*DefaultFL-PunchOption: 2holes", "*DefaultFL-PunchOption: 4holes");
    const auto job = printer.createJob();
    for (const Control& each : {control(kPopup), control(kCheckBox)})
        PDECustomSetPPDItemsForControlArgument(u"FL-PunchOption", each.kind(), each, nullptr, job->session());
    // The default is now the third choice, so the popup stands at 3.
    EXPECT_EQ(control(kPopup).value(), 3);
    EXPECT_EQ(control(kCheckBox).value(), 1);

    // Emptying the menu does not adjust the control by itself; the sync call then brings its range
    // to 0 through 0.
    GetPopupButtonMenuRef(control(kPopup))->removeAllItems();
    SyncPopupButtonToMenu(control(kPopup));
    EXPECT_EQ(control(kPopup).minimum(), 0);
    EXPECT_EQ(control(kPopup).maximum(), 0);
}

TEST_F(ControlHelpers, RelaysAListsRequestsAsEvents)
{
    const platform::DataBrowser list(control(kList));
    platform::ItemData cell;
    // With no handler installed the request still succeeds.
    EXPECT_EQ(DBSendItemDataEventCallback(list, 1, "name"_cc, cell, false), kNoError);

    platform::ItemID notified = 0;
    // One handler serves both events and tells them apart by whether the item data parameter is
    // present. It writes through the request's pointer, so the text appears in the caller's cell.
    const auto handler =
        list.control().installHandler({kItemDataEvent, kItemNotificationEvent}, [&](auto&, Event& event) {
            if (const auto request = event.get(kItemDataParameter))
                request->itemData->text = platform::format(u"Item %d", {request->item});
            else
                notified = event.get(kNotificationParameter).value().item;
            // The sender returns this parameter, not the handler's own result: the handler returns
            // kNoError, yet the call below yields kPropertyNotSupported.
            event.set(kAnswerParameter, platform::kPropertyNotSupported);
            return kNoError;
        });
    EXPECT_EQ(DBSendItemDataEventCallback(list, 2, "name"_cc, cell, false), platform::kPropertyNotSupported);
    EXPECT_EQ(cell.text, u"Item 2");
    DBSendNotificationEventCallback(list, 3, platform::ItemMessage::Selected);
    EXPECT_EQ(notified, 3U);
}

} // namespace
} // namespace test
