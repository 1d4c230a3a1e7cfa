#pragma once

#include "host/scenario/Player.h"
#include "platform/foundation/System.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/RuleList.h"
#include "tests/support/ScratchPrinter.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

using namespace platform;
using namespace platform::literals;

/// Real Print dialogs with both bundles, for what a scenario file cannot set up or do.
class FoliosetFixture : public testing::Test {
protected:
    FoliosetFixture()
    {
        startToolbox(Display::Offscreen);
        tick();
    }

    /// A list with one exception row.
    static Dictionary list(StringView name, StringView pages, StringView printType = u"Single")
    {
        return {{u"FL-Name", name},
                {u"FL-PageNumber", Array{u"", pages, u""}},
                {u"FL-PrintTypeValue", Array{u"", printType, u""}}};
    }

    /// As another dialog would, a second from now.
    void saveLists(const Array& lists)
    {
        tick();
        printer.setInList(ScratchPrinter::kPreferences, {u"FL-Array"}, lists);
        // As a dialog stamps it: later than the file's stamp, even in the second of the last write.
        const auto held = static_cast<std::uint32_t>(saved(u"LastUpdated.Folioset").int32().value_or(0));
        printer.setInList(ScratchPrinter::kPreferences, {u"LastUpdated.Folioset"},
                          static_cast<std::int32_t>(std::max(secondsSince1904(), held + 1)));
    }

    Value saved(StringView key) const { return printer.readList(ScratchPrinter::kPreferences)[key]; }

    void customize(std::vector<StringView> keys, Value value) const
    {
        keys.insert(keys.begin(), u"Folioset");
        printer.setInList(ScratchPrinter::kCustomization, keys, std::move(value));
    }

    /// Makes every row with a blank sheet a conflict.
    void forbidBlankSheets() const
    {
        const Rule rule{.conditions = {condition(u"FL-PrintType", u"IDENT_EQU", u"Blank")},
                        .object = naming(u"FL-PrintType")};
        printer.setInList(ScratchPrinter::kRuleList, {u"Folioset"}, ruleListEntry({rule}));
    }

    host::PrintDialog& newDialog()
    {
        return m_dialogs.emplace_back(printer.createJob(), host::Installation::at(BUILD_TREE));
    }

    /// Brings the dialog to the front, a second later, and plays the scenario.
    void play(host::PrintDialog& dialog, std::string_view scenario, const host::OwnSteps& steps = {})
    {
        tick();
        if (const auto failure = host::play(scenario, dialog, steps))
            ADD_FAILURE() << "line " << failure->line << ": " << failure->message;
    }
    void play(std::string_view scenario, const host::OwnSteps& steps = {})
    {
        play(newDialog(), scenario, steps);
    }

    static Control control(std::int32_t id) { return frontWindow().findControl({"VQFs"_cc, id}); }

    ScratchPrinter printer;

private:
    /// The preference file's time stamps count whole seconds.
    void tick() { setClock(m_now += std::chrono::seconds(1)); }

    std::chrono::sys_seconds m_now = std::chrono::sys_days(std::chrono::year(2020) / 1 / 1);
    std::list<host::PrintDialog> m_dialogs;
};

} // namespace test
