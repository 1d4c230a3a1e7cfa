/*
 * Provides the window, the control numbers and the text reader shared by the control tests. The
 * fixture opens a dialog first and then its own window in front, so tests can click and type at
 * once.
 */
#pragma once

#include "core/ui/ControlText.h"
#include "core/ui/Windows.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Robot.h"
#include "tests/support/FixturePlugIn.h"

#include <gmock/gmock.h>

namespace test {

using namespace core;
namespace robot = platform::robot;
namespace key = platform::key;

inline constexpr StringView kControlsNib = u"Controls";
inline constexpr StringView kControlsWindow = u"Controls";

// The numbers must match the control IDs in the nib. They count up from 1, so inserting a name
// shifts those after it.
enum : std::int32_t {
    kField = 1,
    kPassword,
    kLabel,
    kPopup,
    kCheckBox,
    kArrows,
    kSecondLabel,
    kProgress,
    kList,
    kOKButton = 100,
    kCancelButton,
    kHelpButton,
    kDefaultsButton,
};

inline std::string textOf(const Control& control)
{
    // An unreadable control yields a visible marker, which keeps it distinct from an empty text.
    return platform::toUtf8(CopyEditTextCFString(control).value_or(u"(unreadable)"));
}

/// An open Print dialog and, in front of it, a window with a control of each kind.
class ControlsFixture : public testing::Test {
protected:
    ControlsFixture()
    {
        dialog.start();
        window = MyCreateWindowFromNib(kControlsNib, kControlsWindow).value();
        window.show();
        window.select();
    }
    ~ControlsFixture() override { window.dispose(); }

    Control control(std::int32_t id) const { return FindPlugInControl(window, id); }

    // The printer is declared first because the dialog's initializer creates a job from it.
    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    Window window;
};

} // namespace test
