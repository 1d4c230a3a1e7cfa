#pragma once

#include "host/Installation.h"
#include "platform/printing/PrintJob.h"
#include "platform/toolbox/Window.h"
#include "tests/rough/Journal.h"
#include "tests/rough/Lists.h"

namespace test {

/// Holds the preference file against what the user did and what the dialogs show. A breach ends the process.
class Audit {
public:
    /// That no list is lost is always checked.
    struct Scope {
        bool names = true;    ///< false where a dialog cannot tell that the file has changed
        bool contents = true; ///< false also where a damaged file changes what a list means
    };

    /// Only the `sound` lists are sure to stay: any others in the file are the plug-in's to mend or remove.
    /// The installation's Folioset bundle gives the word of the names that loading makes.
    Audit(platform::String file, const platform::Array& sound, Scope, const host::Installation&, Journal&);

    /// Before the user works a control, or with none a key or the close box, in the dialog of that job.
    void beforeMove(const platform::Window&, const platform::Control& target, const platform::PrintJob&);
    /// Every change to the file must be one that the move asked for. Returns whether the lists have changed.
    bool checkFile();
    /// For a window that has been activated since the file last changed.
    void checkWindow(const platform::Window&, const platform::PrintJob&);
    void checkPrinted(const platform::PrintJob&);

private:
    using Lists = std::vector<platform::Value>;

    /// What a move may do to the lists.
    struct Leave {
        bool toReorder = false;
        std::optional<platform::String> question; ///< of the alert that it may confirm
        platform::Window editor;
        bool pressedOK = false;
        std::optional<platform::String> oldName; ///< of the list in the editor; none when there was no editor
        platform::String newName;
        Rows rows;
        ppd_file_t* ppd = nullptr;
    };

    /// What a dialog's pane last showed as the list in force.
    struct Choice {
        platform::PrintSession session;
        platform::String name; ///< empty for none
    };

    Lists read() const;
    std::optional<platform::Dictionary> find(platform::StringView name) const;
    void checkLost(const Lists&);
    void checkGained(const Lists&);
    void checkPane(const platform::Window&, const platform::PrintJob&);
    void checkOpenedEditor(const platform::Window&, const platform::PrintJob&);
    void expectEqual(const std::string& what, const Rows& found, const Rows& expected);

    platform::String m_file;
    Scope m_scope;
    platform::String m_madeNameWord;
    Journal& m_journal;
    Lists m_lists;
    Lists m_damaged;
    Leave m_leave;
    bool m_answeredAlert = false; ///< by the last move
    /// Each editor, with the name that it opened with.
    std::vector<std::pair<platform::Window, platform::String>> m_editors;
    std::vector<Choice> m_chosen; ///< forgotten when the lists change
    /// Given by loading to lists saved without a name, which a dialog that has not loaded them since shows
    /// without one.
    std::vector<platform::String> m_madeNames;
};

} // namespace test
