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

/// A file of lists under audit, in which the last, at `place` counted from 1, was saved without a name.
class NamelessList {
public:
    explicit NamelessList(std::size_t place)
    {
        for (std::size_t number = 1; number < place; ++number)
            m_others.push_back(listNamed(format(u"Other %d", {static_cast<int>(number)}), u"5"));
        save(with(listNamed(u"", u"3")));
        m_audit.emplace(String(kFile), with(listNamed(u"", u"3")), Audit::Scope(),
                        host::Installation::at(BUILD_TREE), m_journal);
    }

    /// The other lists, followed by that one if there is one.
    Array with(const std::optional<Dictionary>& last) const
    {
        Array lists;
        for (const Dictionary& other : m_others)
            lists.append(other);
        if (last)
            lists.append(*last);
        return lists;
    }
    void save(const Array& lists) const { m_printer.writeList(kFile, Dictionary{{u"FL-Array", lists}}); }
    Audit& audit() { return *m_audit; }

private:
    static constexpr StringView kFile = ScratchPrinter::kPreferences;

    ScratchPrinter m_printer;
    std::vector<Dictionary> m_others;
    Journal m_journal;
    std::optional<Audit> m_audit;
};

/// Whether the audit lets the file pass; apart, so that a breach is told rather than ending the tests.
void expectPasses(Audit& audit, const std::string& what)
{
    EXPECT_EXIT((audit.checkFile(), std::_Exit(EXIT_SUCCESS)), testing::ExitedWithCode(EXIT_SUCCESS), "")
        << what;
}

void expectBreach(Audit& audit, const std::string& complaint, const std::string& what)
{
    EXPECT_EXIT(audit.checkFile(), testing::ExitedWithCode(EXIT_FAILURE), complaint) << what;
}

TEST(Audit, TakesForANameThatLoadingMadeOnlyTheWordOfThePlugInAndTheListsPlace)
{
    struct Case {
        std::string what;
        std::size_t place;
        StringView name;
        bool passes;
    };
    const Case cases[] = {
        {"at its place", 2, u"List 02~", true},
        {"at the tenth place", 10, u"List 10~", true},
        {"past the tenth, where loading names none", 11, u"List 11~", false},
        {"at another place", 2, u"List 07~", false},
        {"at its place counted from 0", 2, u"List 01~", false},
        {"with another word", 2, u"Liste 02~", false},
        {"with the key of the word in place of it", 2, u"ListEdit1M_ListNN02~", false},
        {"with any word and number", 2, u"Zz99~", false},
        {"with a name that loading does not make", 2, u"Named", false},
    };
    for (const auto& [what, place, name, passes] : cases) {
        NamelessList file(place);
        file.save(file.with(listNamed(name, u"3")));
        if (passes)
            expectPasses(file.audit(), what);
        else
            expectBreach(file.audit(), kNamelessLost, what);
    }
}

TEST(Audit, FollowsAListSavedWithoutANameToTheNameThatLoadingGivesIt)
{
    NamelessList file(2);
    Audit& audit = file.audit();

    // The audit ends the process for a list that is lost.
    const std::pair<std::string, Array> losses[] = {
        {"gone", file.with(std::nullopt)},
        {"other rows", file.with(listNamed(u"List 02~", u"4"))},
        {"an unnamed list in its place", file.with(listNamed(u"", u"4"))},
    };
    for (const auto& [what, lists] : losses) {
        file.save(lists);
        expectBreach(audit, kNamelessLost, what);
    }

    file.save(file.with(listNamed(u"List 02~", u"3")));
    expectPasses(audit, "named");
    EXPECT_TRUE(audit.checkFile());

    // A list that had a name is not named again.
    file.save(file.with(listNamed(u"", u"3")));
    expectBreach(audit, "the list \"List 02~\" is gone or changed unasked", "named again");
}

} // namespace
} // namespace test
