#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/printing/DialogExtension.h"

namespace host {

struct SummaryLine {
    platform::String title;
    platform::String value;
};

/// One bundle's part in one Print dialog, from its factory to its last Release.
class Extension {
public:
    /// An extension goes through the states in this order, and is taken down in the opposite one.
    enum class State { Found, Loaded, Introduced, Initialized, Open };

    /// Loads the bundle and initializes it in a hidden pane of its own inside `area`. One that does not get
    /// that far is taken down at once, and keeps the reason.
    Extension(const std::filesystem::path& folder, const platform::Control& area, platform::PrintSession);
    ~Extension();
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;

    /// The bundle's folder without ".plugin".
    const std::string& name() const { return m_name; }
    platform::String title() const;

    bool takesPart() const { return m_state >= State::Initialized; }
    const std::string& reasonForStayingOut() const { return m_reason; }
    /// Whether it stays out for a fault, rather than by its own choice.
    bool isFaulty() const { return m_faulty; }

    /// Shows the pane. False when the extension refuses, which leaves it hidden.
    bool open();
    void close();
    /// A saving Sync.
    platform::Status save();
    std::vector<SummaryLine> summary();

private:
    bool load(const std::filesystem::path& folder);
    bool introduce();
    bool initialize(const platform::Control& area);
    void takeDown();
    bool succeeded(const char* operation, platform::Status);
    bool stayOut(std::string fault);

    std::string m_name;
    platform::PrintSession m_session;
    State m_state = State::Found;
    std::string m_reason;
    bool m_faulty = false;

    std::shared_ptr<platform::Bundle> m_bundle;
    platform::IUnknown* m_instance = nullptr;
    platform::DialogExtension* m_interface = nullptr;
    platform::ExtensionContext m_context = nullptr;
    platform::PaneDescription m_description;
    platform::Control m_pane;
};

/// The NAME.plugin folders in a folder, sorted by name.
std::vector<std::filesystem::path> findExtensionBundles(const std::filesystem::path& folder);

} // namespace host
