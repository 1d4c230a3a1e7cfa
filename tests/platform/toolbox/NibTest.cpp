/*
 * Creates windows from XML definitions and checks the controls they yield, or the status when a
 * definition cannot be used. Most failures go through `statusOf`, which creates a window by name,
 * disposes it at once and returns the status. The tables separate three outcomes: success, a
 * malformed definition and a window that is not there. Repeated readings check that earlier
 * results do not leak into later ones.
 */
#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

using Definitions = ToolboxTest;

Status statusOf(const std::string& xml, StringView name = u"W")
{
    const Result<Window> window = createWindowFromDefinition(xml, name);
    // A failed result stands in as an empty `Window`, so the same call serves both outcomes and no
    // created window is left behind.
    window.value_or(Window()).dispose();
    return window.status();
}

TEST_F(Definitions, GiveControlsTheirPlaceAndState)
{
    open(R"(<group at="10 20 300 200">
              <radiogroup id="3" at="1 2 90 40" value="2" help="Tip"><radio/><radio/></radiogroup>
              <button id="1" signature="Else" title="Go" hidden="true" disabled="true" font="mini"/>
            </group>)");
    // The place is left, top, width and height within the parent, while `Rect` is top, left,
    // bottom and right. The group's 10, 20 plus 1, 2 gives left 11 and top 22; adding 90 and 40
    // gives right 101 and bottom 62.
    EXPECT_EQ(control(3).bounds(), (Rect{22, 11, 62, 101}));
    EXPECT_EQ(control(3).value(), 2);
    EXPECT_EQ(control(3).data(tag::kHelpContent)->minimum, u"Tip");

    // The default button is found by its id 1 even though its signature is "Else", whereas
    // `control(1)` looks under "Test" and finds nothing.
    const Control button = window.defaultButton();
    EXPECT_EQ(button, window.findControl({"Else"_cc, 1}));
    EXPECT_FALSE(control(1) || button.isVisible() || button.isEnabled());
    EXPECT_EQ(button.data(tag::kFontStyle)->font, ControlFont::Mini);
}

TEST_F(Definitions, ThatAreMalformedGiveAStatus)
{
    std::string deep;
    // Nesting this deep has to end in a status and not exhaust the stack.
    for (int level = 0; level < 10'000; ++level)
        deep += "<pane>";
    // Each fragment is put into an otherwise complete window, so the status can come from the
    // fragment alone. Among them are a place whose left edge plus width exceeds a 32-bit integer
    // and a command that is not four characters long.
    for (const std::string& controls : std::vector<std::string>{
             "<gadget/>",
             "<button><button/></button>",
             "<radiogroup><field/></radiogroup>",
             "<popup><tab/></popup>",
             "<text>",
             R"(<text at="1 2 3"/>)",
             R"(<text at="0 0 -1 5"/>)",
             R"(<text at="2147483647 0 5 5"/>)",
             R"(<text id="one"/>)",
             R"(<text font="huge"/>)",
             R"(<button command="ok"/>)",
             deep,
         })
        EXPECT_EQ(statusOf(R"(<nib><window name="W">)" + controls + "</window></nib>"), kNibMalformed)
            << controls.substr(0, 40);

    EXPECT_EQ(statusOf(""), kNibMalformed);
    EXPECT_EQ(statusOf(R"(<nib><window name="W"/>)"), kNibMalformed);
    EXPECT_EQ(statusOf(R"(<nib><window name="Other"/></nib>)"), kNibWindowNotFound);
}

TEST_F(Definitions, ReadAgainOrForAnotherWindowGiveTheSameAnswers)
{
    // Broken XML anywhere up to the end of the nib element spoils both windows, even one that is
    // already complete. An unknown control or a bad attribute value spoils just the window that
    // contains it, and what follows the closing tag is not read.
    const struct {
        std::string xml;
        Status w;
        Status x;
    } cases[] = {
        {R"(<nib><window name="W"><text/></window><window name="X"><gadget/></window></nib>)", kNoError,
         kNibMalformed},
        {R"(<nib><window name="W"><text id="one"/></window><window name="X"/></nib>)", kNibMalformed,
         kNoError},
        // The text is read as far as the window's search goes, and no further.
        {R"(<nib><window name="W"/><window name="X">&bad;</window></nib>)", kNibMalformed, kNibMalformed},
        {R"(<nib><window name="W"/><window name="X"/></nib><nib>)", kNoError, kNoError},
        {R"(<nib><window name="W"/><x:window/></nib>)", kNibMalformed, kNibMalformed},
        {R"(<?xml version="1.0"?><!-- a --><nib>text<window name="X"/>more</nib>)", kNibWindowNotFound,
         kNoError},
        {R"(<nib><window name="W"/><window name="X" size="1 2 3"/></nib>)", kNoError, kNibMalformed},
        {R"(<nib><window name="W"/><window name="X"><text></window></nib>)", kNibMalformed, kNibMalformed},
        {R"(<other><window name="W"/></other>)", kNibMalformed, kNibMalformed},
    };
    for (int reading = 0; reading < 2; ++reading) {
        for (const auto& [xml, w, x] : cases) {
            EXPECT_EQ(statusOf(xml, u"W"), w) << xml;
            EXPECT_EQ(statusOf(xml, u"X"), x) << xml;
        }
    }

    // Each text is read for what it says now, whatever was read of another before.
    const auto titled = [](const std::string& title) {
        return R"(<nib><window name="W" title=")" + title + R"("/></nib>)";
    };
    // The texts differ in the title alone, and the return to "One" shows that the reading between
    // left nothing behind.
    for (const std::string title : {"One", "Two", "One"}) {
        const Window made = createWindowFromDefinition(titled(title), u"W").value();
        EXPECT_EQ(made.title(), fromUtf8(title));
        made.dispose();
    }
}

} // namespace
} // namespace test
