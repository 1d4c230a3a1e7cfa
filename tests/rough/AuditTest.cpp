#include "tests/rough/Audit.h"

#include "tests/support/ScratchPrinter.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace platform;

/// What the audit says of a list that is lost, when the list had no name.
constexpr char kNamelessLost[] = "the list \"\" is gone or changed unasked";

Dictionary listNamed(StringView name, StringView pages)
{
    return {
        {u"FL-Name", name},
        {u"FL-PageNumber", Array{u"", pages, u""}},
        {u"FL-PrintTypeValue", Array{u"", u"Double", u""}},
    };
}

TEST(Audit, FollowsAListSavedWithoutANameToTheNameThatLoadingGivesIt)
{
    const ScratchPrinter printer;
    const StringView file = ScratchPrinter::kPreferences;
    const auto save = [&](const Array& lists) { printer.writeList(file, Dictionary{{u"FL-Array", lists}}); };
    const Dictionary nameless = listNamed(u"", u"3");
    const Dictionary other = listNamed(u"Other", u"5");
    save(Array{other, nameless});
    Journal journal;
    Audit audit(String(file), Array{other, nameless}, {}, journal);

    // The audit ends the process for a list that is lost.
    const std::pair<std::string, Array> losses[] = {
        {"gone", Array{other}},
        {"other rows", Array{other, listNamed(u"List 02~", u"4")}},
        {"a name that loading does not make", Array{other, listNamed(u"Named", u"3")}},
        {"an unnamed list in its place", Array{other, listNamed(u"", u"4")}},
    };
    for (const auto& [what, lists] : losses) {
        save(lists);
        EXPECT_EXIT(audit.checkFile(), testing::ExitedWithCode(EXIT_FAILURE), kNamelessLost) << what;
    }

    save(Array{other, listNamed(u"List 02~", u"3")});
    // Apart first, so that a breach is told rather than ending the tests.
    EXPECT_EXIT((audit.checkFile(), std::_Exit(EXIT_SUCCESS)), testing::ExitedWithCode(EXIT_SUCCESS), "");
    EXPECT_TRUE(audit.checkFile());

    // A list that had a name is not named again.
    save(Array{other, listNamed(u"", u"3")});
    EXPECT_EXIT(audit.checkFile(), testing::ExitedWithCode(EXIT_FAILURE),
                "the list \"List 02~\" is gone or changed unasked");
}

} // namespace
} // namespace test
