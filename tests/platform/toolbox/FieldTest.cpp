/*
 * Checks how a text field reacts to typing, pasting, composed input, focus changes and direct
 * calls. The fixture focuses field 3 and gives it a validation procedure that logs the text as it
 * stands at that moment, so a "valid" entry shows both that an edit was validated and what it
 * left. Tests add handlers that log to the same list, which makes the order of events and edits
 * visible, or consume an event to show that the edit depends on it.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

class Field : public ToolboxTest {
protected:
    Field()
    {
        open(R"(<field id="3" at="0 0 200 24"/><field id="4" at="0 30 200 24"/>
                <button id="1" at="0 60 80 24" command="ok  "/>)");
        field = control(3);
        field.setData(tag::kValidationProc, [this](const Control&) { log.push_back("valid " + text()); });
        window.setKeyboardFocus(field);
    }

    std::string text() const { return toUtf8(*field.data(tag::kText)); }
    TextSelection selection() const { return *field.data(tag::kSelection); }

    Control field;
};

TEST_F(Field, EachKeyIsOneEventWhoseOwnHandlingEdits)
{
    // The edit happens inside `callNext`, so each entry shows the text after its key. The "x" is
    // logged but not passed on and therefore never appears in the text.
    install(field, event::kTextForKey, [&](HandlerCall& call, Event& typed) {
        const std::string key = toUtf8(*typed.get(parameter::kText));
        if (key != "x")
            call.callNext(typed);
        log.push_back(key + ':' + text());
        return kNoError;
    });
    // The emoji is two UTF-16 units, yet it arrives as one event and one Backspace removes it
    // whole.
    robot::type(u"axB😀");
    for (const char16_t character : {key::kBackspace, key::kLeft, key::kDelete})
        robot::pressKey(character);
    EXPECT_THAT(log, ElementsAre("a:a", "x:a", "B:aB", "😀:aB😀", "\b:aB", "\x1c:aB", "\x7f:a"));
}

TEST_F(Field, SelectingAndCuttingSendNoTextButCutsAreValidated)
{
    robot::type(u"abcd");
    record(field, event::kTextForKey, "text");
    robot::pressKey(key::kLeft, key::kShiftModifier);
    EXPECT_EQ(selection(), (TextSelection{3, 4}));
    robot::pressKey(u'x', key::kCommandModifier);
    EXPECT_EQ(currentScrap()->unicodeText, u"d");

    // Command-Z brings nothing back: the text stays "abc", so cutting its first character leaves
    // "bc" and not "bcd". The second cut finds nothing selected and returns false without a
    // validation.
    robot::pressKey(u'z', key::kCommandModifier);
    field.setData(tag::kSelection, {0, 1});
    EXPECT_TRUE(robot::cutWithMouse(field));
    EXPECT_FALSE(robot::cutWithMouse(field));
    EXPECT_THAT(log, ElementsAre("valid abc", "valid bc"));
}

TEST_F(Field, EveryPasteIsACommandThatCanBeRefused)
{
    field.setData(tag::kSingleLine, true);
    setScrapText(u"1\n2");
    observe(field, event::kKeyDown, [&](const Event& down) {
        EXPECT_EQ(down.get(parameter::kCharacter), u'v');
        EXPECT_EQ(down.get(parameter::kModifiers), key::kCommandModifier);
    });
    record(field, event::kCommand, "paste");
    robot::pressKey(u'v', key::kCommandModifier);
    robot::pasteWithMouse(field);
    // The command comes before the edit, and the line break becomes a space in a single-line
    // field. The second paste goes in at the caret, after the first.
    EXPECT_THAT(log, ElementsAre("paste", "valid 1 2", "paste", "valid 1 21 2"));

    consume(field, event::kCommand);
    robot::pressKey(u'v', key::kCommandModifier);
    robot::pasteWithMouse(field);
    EXPECT_EQ(text(), "1 21 2");
}

TEST_F(Field, TakesNoCharacterThatAFileWouldLose)
{
    setScrapText(u"a\x1");
    robot::pasteWithMouse(field);
    // A lead surrogate without its partner is not a valid character and, like the control
    // character above, becomes U+FFFD.
    robot::compose(String{u'b', char16_t{0xD83D}});
    EXPECT_EQ(text(), "a\uFFFDb\uFFFD");
}

TEST_F(Field, ALongPasteArrivesWhole)
{
    // More characters than a signed 16-bit position could count.
    setScrapText(String(40'000, u'7'));
    robot::pasteWithMouse(field);
    EXPECT_EQ(selection(), (TextSelection{40'000, 40'000}));
}

TEST_F(Field, ComposedTextIsAnnouncedThenReported)
{
    observe(field, event::kTextInputUpdate, [&](const Event& update) {
        log.push_back(std::to_string(*update.get(parameter::kFixedLength)) + " bytes for " + text());
    });
    field.setData(tag::kPostUpdateProc, [&](StringView whole, TextSelection range, const Control&) {
        log.push_back(toUtf8(whole.substr(range.start, range.end - range.start)) + " in " + text());
        return true;
    });
    robot::type(u"a");
    robot::compose(u"漢字");
    // The update event comes while the text is still "a", and its length is two UTF-16 units of
    // two bytes each. The procedure runs after the insertion, with the range of the new
    // characters.
    EXPECT_THAT(log, ElementsAre("4 bytes for a", "漢字 in a漢字"));

    consume(field, event::kTextInputUpdate);
    robot::compose(u"é");
    EXPECT_EQ(text(), "a漢字");
}

TEST_F(Field, CodeWorksOnTheSelection)
{
    field.setData(tag::kText, u"café noir");
    field.setData(tag::kSelection, {3, 4});
    // Setting the same text again keeps the selection on "é", which is read back as one Mac Roman
    // byte.
    field.setData(tag::kText, u"café noir");
    EXPECT_EQ(*field.data(tag::kSelectedTextBytes), "\x8e");

    field.setData(tag::kSelectedText, u"es");
    EXPECT_EQ(selection(), (TextSelection{5, 5}));
    // An end beyond the text is cut to its length, so the empty replacement removes " noir".
    field.setData(tag::kSelection, {5, 999});
    field.setData(tag::kSelectedText, u"");
    EXPECT_EQ(text(), "cafes");
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Field, FocusChangesAreToldAndReturnIsNoText)
{
    observe(window, event::kControlSetFocusPart, [&](const Event& change) {
        log.push_back(std::to_string(change.get(parameter::kControl)->id().id)
                      + (change.get(parameter::kControlPart) == 0 ? " loses" : " gains"));
    });
    robot::replaceText(field, u"abc");
    robot::click(control(4));
    window.setKeyboardFocus(field);
    EXPECT_EQ(selection(), (TextSelection{0, 3}));

    // Return still reaches the default button although text events are consumed here, so it was
    // not sent as text.
    consume(field, event::kTextForKey);
    record(window, event::kCommand, "ok");
    record(field, event::kKeyUp, "up");
    robot::pressKey(key::kReturn);
    EXPECT_THAT(log, ElementsAre("3 loses", "4 gains", "4 loses", "3 gains", "ok", "up"));
}

} // namespace
} // namespace test
