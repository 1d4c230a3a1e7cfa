/*
 * Builds a dialog on a scratch printer around a plug-in whose callbacks keep no state of their
 * own, so that tests can check which callbacks ran, in what order, and what the core does when one
 * fails. Each callback hands its name to called(), which notes it on the fixture found through
 * s_current and returns the status the test has put into answers. A test sets answers, drives
 * dialog and compares takeCalls() with the list it expects.
 */
#pragma once

#include "core/ppd/Session.h"
#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

#include <map>

namespace test {

using namespace core;

/// A dialog whose plug-in writes down each call, and answers it as the test has told it to.
class RecordedDialog : public testing::Test {
protected:
    using Calls = std::vector<std::string>;

    // Runs after the members are built, dialog included, so building dialog must not call the
    // plug-in: s_current would not point here yet.
    RecordedDialog() { s_current = this; }

    /// The calls since the last time.
    Calls takeCalls() { return std::exchange(m_calls, {}); }

    static PlugIn plugIn() { return fixturePlugIn(operations()); }

    ScratchPrinter printer;
    std::map<std::string, std::function<Status()>> answers;

private:
    static Status called(const std::string& name)
    {
        // Noted before the answer is looked up, so a refused call is listed too.
        s_current->m_calls.push_back(name);
        const auto answer = s_current->answers.find(name);
        return answer == s_current->answers.end() ? kNoError : answer->second();
    }

    static std::string of(DataKind kind) { return kind == DataKind::Ticket ? " ticket" : " preferences"; }

    static PDEPluginVTable operations()
    {
        return {
            .CreateContext =
                [](std::unique_ptr<Record>& record, PrintSession) {
                    record = std::make_unique<Record>();
                    return called("Create");
                },
            .ReleaseContext = [](Record&) { return called("Release"); },
            .OnEmbed = [](Record&, const Control&, const Control&) { return called("Embed"); },
            .OnOpen = [](Record&) { return called("Open"); },
            .OnClose = [](Record&) { return called("Close"); },
            .OnUpdate = [](Record&, bool byUser) { return called(byUser ? "Update by user" : "Update"); },
            .OnOK = [](Record&) { return called("OK"); },
            .OnReset = [](Record&) { return called("Reset"); },
            .SaveData =
                [](Record&, const Dictionary& dictionary, DataKind kind) {
                    // Written whatever the answer will be, so that tests can see that the
                    // plug-in's data arrived.
                    dictionary.set(u"Saved", u"Yes");
                    return called("Save" + of(kind));
                },
            .LoadData = [](Record&, const Dictionary&, DataKind kind) { return called("Load" + of(kind)); },
            .GetTitle =
                [](Record&, std::optional<String>& title) {
                    title = u"Recorded";
                    return called("Title");
                },
            .GetSummary =
                [](Record&, const Array& titles, const Array& values) {
                    titles.append(u"Title");
                    values.append(u"Value");
                    return called("Summary");
                },
        };
    }

    static inline RecordedDialog* s_current = nullptr;
    Calls m_calls;

protected:
    // Declared last because it needs printer when it is built, and so that it is destroyed while
    // answers and m_calls still exist.
    DialogFixture dialog{printer.createJob(), plugIn()};
};

inline constexpr Status kOwnFailure = -1234;

inline Status refuse()
{
    return kOwnFailure;
}

} // namespace test
