#include "tests/platform/toolbox/ToolboxTest.h"

namespace test {
namespace {

using Definitions = ToolboxTest;

Status statusOf(const std::string& xml)
{
    const Result<Window> window = createWindowFromDefinition(xml, u"W");
    window.value_or(Window()).dispose();
    return window.status();
}

TEST_F(Definitions, GiveControlsTheirPlaceAndState)
{
    open(R"(<group at="10 20 300 200">
              <radiogroup id="3" at="1 2 90 40" value="2" help="Tip"><radio/><radio/></radiogroup>
              <button id="1" signature="Else" title="Go" hidden="true" disabled="true" font="mini"/>
            </group>)");
    EXPECT_EQ(control(3).bounds(), (Rect{22, 11, 62, 101}));
    EXPECT_EQ(control(3).value(), 2);
    EXPECT_EQ(control(3).data(tag::kHelpContent)->minimum, u"Tip");

    const Control button = window.defaultButton();
    EXPECT_EQ(button, window.findControl({"Else"_cc, 1}));
    EXPECT_FALSE(control(1) || button.isVisible() || button.isEnabled());
    EXPECT_EQ(button.data(tag::kFontStyle)->font, ControlFont::Mini);
}

TEST_F(Definitions, ThatAreMalformedGiveAStatus)
{
    std::string deep;
    for (int level = 0; level < 10'000; ++level)
        deep += "<pane>";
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

} // namespace
} // namespace test
