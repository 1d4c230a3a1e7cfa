#pragma once

#include "platform/foundation/String.h"
#include "platform/toolbox/Event.h"
#include "platform/toolbox/Geometry.h"
#include "platform/toolbox/Graphics.h"

namespace platform {

class ControlNode;
class Window;

inline constexpr Status kControlDataNotSupported = -30581;
inline constexpr Status kControlNotFound = -30584;
inline constexpr Status kInvalidControl = -30599;

enum class ControlKind : FourCC {
    None = 0,
    CheckBox = "cbox"_cc,
    DataBrowser = "datb"_cc,
    EditText = "eutx"_cc,
    GroupBox = "grpb"_cc,
    Icon = "icon"_cc,
    LittleArrows = "larr"_cc,
    Picture = "pict"_cc,
    PictureIcon = "picn"_cc,
    PopupButton = "popb"_cc,
    ProgressBar = "prgb"_cc,
    PushButton = "push"_cc,
    RadioButton = "rdio"_cc,
    RadioGroup = "rgrp"_cc,
    RoundButton = "rndb"_cc,
    Separator = "sepa"_cc,
    Slider = "sldr"_cc,
    StaticText = "stxt"_cc,
    Tabs = "tabs"_cc,
    UserPane = "upan"_cc,
};

struct ControlID {
    FourCC signature = 0;
    std::int32_t id = 0;
    bool operator==(const ControlID&) const = default;
};

/// A part of a control. The parts of a tab control are its tabs, from 1.
using ControlPart = std::int16_t;
inline constexpr ControlPart kButtonPart = 10;
inline constexpr ControlPart kUpArrowPart = 20;
inline constexpr ControlPart kDownArrowPart = 21;

/// Names a piece of a control's data together with its type; see ControlData.h.
template <typename T>
struct ControlTag {
    FourCC code;
};

/// A reference to a control, which its window owns. A default-made one, or one whose window is gone, is
/// false and inert: it changes nothing and answers with empty values. Changes from code raise no event,
/// except kControlEnabledStateChanged.
class Control {
public:
    Control() = default;
    explicit Control(std::weak_ptr<ControlNode>);

    explicit operator bool() const { return node() != nullptr; }
    bool operator==(const Control&) const;

    ControlID id() const;
    ControlKind kind() const;
    String title() const;
    void setTitle(StringView) const;

    Window window() const;
    Control parent() const;
    std::vector<Control> children() const;
    /// The first control of that id at or below this one.
    Control find(ControlID) const;
    /// Takes a control, with its children, from wherever it is. It keeps its bounds.
    Status embed(const Control& child) const;

    Rect bounds() const;
    /// The children move along.
    void setBounds(const Rect&) const;
    /// The bounds that the content needs; a static text keeps its width and wraps.
    Result<Rect> bestBounds() const;

    /// A checkbox is 0 or 1; popups, radio groups and tabs count from 1, with 0 for nothing chosen. Other
    /// values are held to the range.
    std::int32_t value() const;
    void setValue(std::int32_t) const;
    std::int32_t minimum() const;
    std::int32_t maximum() const;
    void setRange(std::int32_t minimum, std::int32_t maximum) const;

    // The control's own flags. A parent that is hidden, disabled or inactive shows on its children and
    // leaves their flags alone.
    bool isVisible() const;
    void setVisible(bool) const;
    bool isEnabled() const;
    void setEnabled(bool) const;
    bool isActive() const;
    void setActive(bool) const;
    /// Visible with all its parents and its window.
    bool isShowing() const;
    /// Enabled and active with all its parents.
    bool isUsable() const;

    void redraw() const;
    void highlight(ControlPart) const;

    template <typename T>
    Result<T> data(ControlTag<T> tag) const
    {
        const Result<std::any> stored = untypedData(tag.code);
        if (!stored)
            return stored.failure();
        return std::any_cast<T>(*stored);
    }
    template <typename T>
    Status setData(ControlTag<T> tag, std::type_identity_t<T> value) const
    {
        return setUntypedData(tag.code, std::move(value));
    }

    /// Whatever the control's owner wants to find again from the control.
    std::any reference() const;
    void setReference(std::any) const;
    std::any property(FourCC creator, FourCC tag) const;
    void setProperty(FourCC creator, FourCC tag, std::any) const;

    /// Called for each step while a little arrow is held, which then leaves the value to the action, and
    /// for each tab that the user picks.
    using Action = std::function<void(const Control&, ControlPart)>;
    void setAction(Action) const;

    InstalledHandler installHandler(std::vector<EventType>, EventHandler) const;
    /// Returns when the handlers have run.
    Status send(Event&) const;

    /// For the toolbox itself; null for an inert reference.
    std::shared_ptr<ControlNode> node() const;

private:
    Result<std::any> untypedData(FourCC) const;
    Status setUntypedData(FourCC, const std::any&) const;

    std::weak_ptr<ControlNode> m_node;
};

} // namespace platform
