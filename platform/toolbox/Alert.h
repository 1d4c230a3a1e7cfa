#pragma once

#include "platform/toolbox/Window.h"

namespace platform {

enum class AlertType { Stop = 0, Note = 1, Caution = 2, Plain = 3 };

/// The number of an alert's button, or 0 for none.
using AlertItem = std::int16_t;
inline constexpr AlertItem kAlertOK = 1;
inline constexpr AlertItem kAlertCancel = 2;
inline constexpr AlertItem kAlertOther = 3;
inline constexpr AlertItem kAlertHelp = 4;

/// An alert's buttons are the controls {kAlertSignature, item} of its window; its two texts follow them.
inline constexpr FourCC kAlertSignature = "alrt"_cc;
inline constexpr ControlID kAlertMessage{kAlertSignature, 10};
inline constexpr ControlID kAlertExplanation{kAlertSignature, 11};

/// A button exists when it has a text; the empty text stands for the toolbox's own label.
struct AlertParameters {
    String defaultText;
    std::optional<String> cancelText;
    std::optional<String> otherText;
    AlertItem defaultButton = kAlertOK;
    AlertItem cancelButton = 0;
    bool helpButton = false;
};

/// Sent to a filter once, before any other event, when an alert's outermost loop starts.
inline constexpr EventType kAlertIdleEvent{kAlertSignature, 0};

/// A standard alert. It owns its window, which grows to hold its texts. When it goes, the window that was in
/// front before it is in front again.
class Alert {
public:
    /// Sees the idle event, keys going down or repeating, and each activation after the first. Returns true
    /// with `item` set to end the loop, false to leave the event to the alert. May call `run` itself.
    using Filter = std::function<bool(Alert&, const Event&, AlertItem& item)>;

    Alert(AlertType, StringView message, StringView explanation, const AlertParameters&);
    ~Alert();
    Alert(const Alert&) = delete;
    Alert& operator=(const Alert&) = delete;

    Window window() const { return m_window; }
    Control button(AlertItem item) const { return m_window.findControl({kAlertSignature, item}); }

    /// Shows the alert and blocks in a modal loop until an item is hit. The close box hits the cancel
    /// button, or OK when that is alone.
    AlertItem run(const Filter&);

    /// Return and Enter answer with the default button, Esc with the cancel button.
    static bool standardFilter(Alert&, const Event&, AlertItem& item);

private:
    Status handle(const Event&);
    AlertItem closeBoxItem() const;

    Window m_parent = frontWindow();
    Window m_window;
    InstalledHandler m_handler;
    const Filter* m_filter = nullptr; ///< of the innermost `run`
    AlertItem m_item = 0;
};

} // namespace platform
