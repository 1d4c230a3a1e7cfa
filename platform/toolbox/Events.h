#pragma once

#include "platform/toolbox/Control.h"

// The events that the toolbox sends. Each goes to its target's handlers, the latest installed first, then
// to those of the target's parents and of its window, and last to the toolbox's own handling.
//
// A click is kControlClick, the change of value, kControlHit and the control's command; a consumed step
// ends it there. A key is kKeyDown or kKeyRepeat at the focus, in a field then kTextForKey (also for
// control characters), and kKeyUp. A Return that nobody took hits the default button and an Esc the cancel
// button, without a kControlClick. Pasting in any way is the command kPaste at the field.

namespace platform {

namespace event {

inline constexpr EventType kCommand{"cmds"_cc, 1};

inline constexpr EventType kControlHit{"cntl"_cc, 1};
inline constexpr EventType kControlDraw{"cntl"_cc, 4}; ///< sent to pictures
inline constexpr EventType kControlSetFocusPart{"cntl"_cc, 7};
inline constexpr EventType kControlClick{"cntl"_cc, 13};
inline constexpr EventType kControlEnabledStateChanged{"cntl"_cc, 161};

inline constexpr EventType kKeyDown{"keyb"_cc, 1};
inline constexpr EventType kKeyRepeat{"keyb"_cc, 2};
inline constexpr EventType kKeyUp{"keyb"_cc, 3};

inline constexpr EventType kTextInputUpdate{"text"_cc, 1}; ///< from an input method
inline constexpr EventType kTextForKey{"text"_cc, 2};

inline constexpr EventType kWindowActivated{"wind"_cc, 5};
inline constexpr EventType kWindowHiding{"wind"_cc, 23};
inline constexpr EventType kWindowShown{"wind"_cc, 24};
inline constexpr EventType kWindowHidden{"wind"_cc, 25};
inline constexpr EventType kWindowResizeCompleted{"wind"_cc, 29};
inline constexpr EventType kWindowCollapsed{"wind"_cc, 67};
inline constexpr EventType kWindowExpand{"wind"_cc, 69};
inline constexpr EventType kWindowExpanded{"wind"_cc, 70};

} // namespace event

namespace parameter {

inline constexpr EventParameter<Control> kControl{"----"_cc};
inline constexpr EventParameter<FourCC> kCommand{"hcmd"_cc};
inline constexpr EventParameter<ControlPart> kControlPart{"cprt"_cc};
inline constexpr EventParameter<int> kClickCount{"ccnt"_cc};
inline constexpr EventParameter<Canvas*> kCanvas{"cntx"_cc};
inline constexpr EventParameter<char16_t> kCharacter{"kuni"_cc};
inline constexpr EventParameter<std::uint32_t> kModifiers{"kmod"_cc};
inline constexpr EventParameter<String> kText{"tstx"_cc};
/// How many bytes of an input method's text are final, two for each UTF-16 unit.
inline constexpr EventParameter<std::size_t> kFixedLength{"tsfx"_cc};
inline constexpr EventParameter<std::int16_t> kScript{"tssc"_cc};
inline constexpr EventParameter<std::int16_t> kLanguage{"tsln"_cc};

} // namespace parameter

namespace command {

inline constexpr FourCC kOK = "ok  "_cc;
inline constexpr FourCC kCancel = "not!"_cc;
inline constexpr FourCC kClose = "clos"_cc; ///< the close box of a window without a cancel button
inline constexpr FourCC kQuit = "quit"_cc;
inline constexpr FourCC kPaste = "past"_cc;
inline constexpr FourCC kPreview = "prvw"_cc;

} // namespace command

namespace key {

inline constexpr char16_t kEnter = 3;
inline constexpr char16_t kBackspace = 8;
inline constexpr char16_t kTab = 9;
inline constexpr char16_t kReturn = 13;
inline constexpr char16_t kEscape = 27;
inline constexpr char16_t kLeft = 28;
inline constexpr char16_t kRight = 29;
inline constexpr char16_t kUp = 30;
inline constexpr char16_t kDown = 31;
inline constexpr char16_t kSpace = 32;
inline constexpr char16_t kDelete = 127;

inline constexpr std::uint32_t kCommandModifier = 1U << 8; ///< Ctrl on this keyboard
inline constexpr std::uint32_t kShiftModifier = 1U << 9;

} // namespace key

inline constexpr std::int16_t kJapaneseScript = 1;
inline constexpr std::int16_t kJapaneseLanguage = 11;

inline Event commandEvent(FourCC command)
{
    return Event(event::kCommand).set(parameter::kCommand, command);
}

} // namespace platform
