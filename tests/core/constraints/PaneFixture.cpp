/*
 * Builds the pane that the constraint tests work on and the means to drive and read it. The
 * constructor starts the dialog, describes the controls in rows, creates the window and brings
 * controls and ticket to the same first choices. Tests then change a control through choose(),
 * load rules through run() and read the outcome as short strings. Rows, options and window belong
 * to the fixture, and the scope ties them to the dialog's session.
 */
#include "tests/core/constraints/PaneFixture.h"

#include "core/ppd/OptionControls.h"
#include "core/ppd/TicketChoices.h"
#include "core/ui/ControlText.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Nib.h"

namespace test {

namespace {

constexpr std::string_view kDefinition = R"(
    <nib signature="Test">
      <window name="Pane" title="Pane" size="300 200">
        <text id="11" at="0 0 90 24"/> <popup id="1" at="100 0 190 24"/>
        <text id="12" at="0 30 90 24"/>
        <radiogroup id="2" at="100 30 190 72">
          <radio at="0 0 190 24"/> <radio at="0 24 190 24"/> <radio at="0 48 190 24"/>
        </radiogroup>
        <text id="13" at="0 110 90 24"/> <checkbox id="3" at="100 110 190 24"/>
        <text id="14" at="0 140 90 24"/> <field id="4" at="100 140 190 24"/>
      </window>
    </nib>)";

// One array per label, so that a key's entry can refer to its own list of labels. The ids are
// those of the controls plus kLabel.
constexpr std::int32_t kLabels[][1] = {{11}, {12}, {13}, {14}};
constexpr SetupPPDKeyTableEntry kKeys[] = {
    {u"Binding", 2, kLabels[1]},       {u"VQMediaWeight", 99}, // in some other window
    {u"VQMediaWeight", 1, kLabels[0]}, {u"Prepunched", 3, kLabels[2]}, {u"Note", 4, kLabels[3]},
};

} // namespace

PaneFixture::PaneFixture()
{
    // Comes first because the rows' options are created from the job's PPD and the scope needs the
    // session.
    dialog.start();
    for (const auto& label : kLabels)
        m_rows.push_back({label[0], ControlKind::StaticText});
    m_rows.insert(m_rows.end(), {{kPopup, ControlKind::PopupButton, u"VQMediaWeight"},
                                 {kRadioGroup, ControlKind::RadioGroup, u"Binding"},
                                 {kCheckBox, ControlKind::CheckBox, u"Prepunched"},
                                 {kField, ControlKind::EditText, u"Note"}});
    // The rows keep plain pointers and m_options owns the objects. Growth of that vector moves the
    // owners, not the options, so the pointers stay valid.
    for (ControlTableEntry& row : m_rows)
        row.option = m_options.emplace_back(CreatePPDUIOptionWithCFKey(&dialog.job().ppd(), row.key)).get();

    // The rows have to be complete here, as the lookups by id below go through the scope.
    scope = {m_rows, kKeys, platform::createWindowFromDefinition(kDefinition, u"Pane").value(),
             dialog.session()};
    // The window definition gives the popup no items, so they must be filled in before one can be
    // chosen.
    RebuildPopupMenuWithPPDOption(control(kPopup), *scope.rowOf(kPopup)->option);
    choose(kPopup, 1);
    choose(kRadioGroup, 1);
    choose(kCheckBox, 0);
}

PaneFixture::~PaneFixture()
{
    // Runs before the members are destroyed, so the window goes while the options and the dialog
    // still exist.
    scope.window.dispose();
}

void PaneFixture::choose(int id, int value) const
{
    // The control must change first, because the ticket entry is written from its new value.
    control(id).setValue(value);
    WriteControlToTicket(scope.rowOf(id)->key, control(id), scope.rowOf(id)->option, scope.session);
}

std::string PaneFixture::ticket(StringView key) const
{
    return platform::toUtf8(dialog.ticket()[key].string().value_or(u"-"));
}

std::string PaneFixture::picture(int id) const
{
    const Control shown = control(id);
    std::string text;
    // Items count from 1, the buttons of a radio group from 0. A popup at 2 of 4 with item 3
    // disabled gives "o[o].o".
    for (int item = 1; item <= shown.maximum(); ++item) {
        const bool enabled = id == kPopup ? platform::Menu(shown).isItemEnabled(item)
                                          : shown.children().at(item - 1).isEnabled();
        const std::string mark = enabled ? "o" : ".";
        text += item == shown.value() ? "[" + mark + "]" : mark;
    }
    return shown.isEnabled() ? text : text + " grey";
}

std::string PaneFixture::hint() const
{
    const PDECoreContext& context = dialog.context();
    // Icon and text have to appear and vanish together, whatever the calling test expects.
    EXPECT_EQ(context.hintIcon.isVisible(), context.hintText.isVisible());
    return context.hintText.isVisible() ? platform::toUtf8(context.hintText.title()) : "";
}

Status PaneFixture::load(const Value& entry)
{
    // The old table has to go first, so that the new one is made from the list written below.
    PDECoreDeleteCSTHelpTableArgument(scope.session);
    printer.writeList(ScratchPrinter::kRuleList, Dictionary{{u"Folioset", entry}});
    return PDECoreCreateCSTHelpTableArgument(scope.session);
}

void PaneFixture::run(const std::vector<Rule>& rules)
{
    // A failed load leaves this method only; the calling test goes on.
    ASSERT_EQ(load(ruleListEntry(rules)), kNoError);
    const CSTHelpDisplayTarget hints{kMainHintTarget, dialog.context().hintIcon, dialog.context().hintText};
    // The reset undoes what earlier rules disabled, so it has to run before the new rules act.
    // Both passes get the same hint target.
    UIConstraintsPPDEnableAllControlsArgument(scope, &hints);
    UpdateUIConstraintsPLISTArgument(scope, &hints);
}

} // namespace test
