#pragma once

#include "platform/toolbox/Alert.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/ControlData.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Nib.h"
#include "platform/toolbox/Robot.h"

#include <gmock/gmock.h>

namespace test {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

/// Windows made from a few lines of definition, and a log for what their handlers see.
class ToolboxTest : public testing::Test {
protected:
    ToolboxTest() { startToolbox(Display::Offscreen); }
    ~ToolboxTest() override
    {
        m_handlers.clear();
        for (const Window& made : m_windows)
            made.dispose();
    }

    /// A hidden window of 400 by 300, whose default and cancel buttons have the ids 1 and 2.
    Window make(const std::string& controls)
    {
        const std::string xml =
            R"(<nib signature="Test"><window name="W" size="400 300" default="1" cancel="2">)" + controls
            + "</window></nib>";
        return m_windows.emplace_back(createWindowFromDefinition(xml, u"W").value());
    }

    /// Shows such a window as `window`.
    void open(const std::string& controls)
    {
        window = make(controls);
        window.show();
    }

    Control control(int id) const { return window.findControl({"Test"_cc, id}); }

    template <typename Target>
    void install(const Target& target, EventType type, EventHandler handler)
    {
        m_handlers.push_back(target.installHandler({type}, std::move(handler)));
    }

    /// Calls `observer` for those events and leaves them to others.
    template <typename Target>
    void observe(const Target& target, EventType type, const std::function<void(const Event&)>& observer)
    {
        install(target, type, [observer](HandlerCall&, Event& event) {
            observer(event);
            return kEventNotHandled;
        });
    }

    template <typename Target>
    void record(const Target& target, EventType type, const std::string& entry)
    {
        observe(target, type, [this, entry](const Event&) { log.push_back(entry); });
    }

    template <typename Target>
    void consume(const Target& target, EventType type)
    {
        install(target, type, [](HandlerCall&, Event&) { return kNoError; });
    }

    /// Logs the window's hits as "id=value".
    void recordHits()
    {
        observe(window, event::kControlHit, [this](const Event& hit) {
            const Control source = hit.get(parameter::kControl).value();
            log.push_back(std::to_string(source.id().id) + '=' + std::to_string(source.value()));
        });
    }

    std::vector<std::string> takeLog() { return std::exchange(log, {}); }

    /// Blocks in an alert, which the user answers with Return.
    static void showAlert()
    {
        whenIdle([] { robot::pressKey(key::kReturn); });
        Alert(AlertType::Caution, u"Look out", u"", {}).run(Alert::standardFilter);
    }

    Window window;
    std::vector<std::string> log;

private:
    std::vector<Window> m_windows;
    std::vector<InstalledHandler> m_handlers;
};

} // namespace test
