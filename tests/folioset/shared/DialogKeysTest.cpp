/*
 * Checks how a dialog's key is read from a customization entry, as a text or from rows whose
 * conditions are judged against the session's job, and how a key or type is then found in a table.
 */
#include "folioset/shared/DialogKeys.h"

#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace folioset::shared;

Dictionary whenFinisherIs(StringView finisher, const Value& key)
{
    const Dictionary condition{
        {u"Name", u"Finisher"}, {u"Operation", u"IDENT_EQU"}, {u"Value", -1}, {u"STRING", finisher}};
    Dictionary entry{{u"Conditions", Array{condition}}};
    entry.set(u"STRING", key);
    return entry;
}

TEST(DialogKeys, TheTypeIsATextOrTheChoiceOfAConditionalArray)
{
    const ScratchPrinter printer;
    const auto job = printer.createJob();
    // The job's finisher is Booklet, so the second of two rows gives B. When no row fits, or the
    // fitting one has an empty key, the result is the text None; a number gives no key.
    const std::pair<Value, std::optional<String>> cases[] = {
        {u"1m", u"1m"},
        {Array{whenFinisherIs(u"None", u"A"), whenFinisherIs(u"Booklet", u"B")}, u"B"},
        {Array{whenFinisherIs(u"None", u"A")}, u"None"},
        {Array{whenFinisherIs(u"Booklet", {})}, u"None"},
        {7, std::nullopt},
    };
    for (const auto& [type, key] : cases) {
        const Dictionary entry{{u"Main", Dictionary{{u"DialogType", type}}}};
        EXPECT_EQ(CustomDictGetPluginTypeKey(entry, job->session()), key);
    }
    EXPECT_FALSE(CustomDictGetDialogTypeKey(Dictionary{{u"Punch", u"1M"}}, u"Punch", job->session()));
}

TEST(DialogKeys, TheLastMatchingRowWins)
{
    constexpr DialogKeyEntry rows[] = {{2, u"1M"}, {kNoDialogType, kNoDialogKey}, {2, u"1m"}};
    // Rows 0 and 2 both fit because case is ignored, and the later index is the result.
    EXPECT_EQ(DialogItemTableFindKey(rows, u"1M"), 2);
    EXPECT_EQ(DialogItemTableFindKey(rows, u"NONE"), 1);
    EXPECT_EQ(DialogItemTableFindKey(rows, std::nullopt), -1);
    EXPECT_EQ(DialogItemTableFindType(rows, 2), 2);
    EXPECT_EQ(DialogItemTableFindType(rows, 9), -1);
}

} // namespace
} // namespace test
