#pragma once

#include "platform/toolbox/Menu.h"

// The pieces of data that controls hold. A control of the wrong kind answers kControlDataNotSupported.

namespace platform {

/// In UTF-16 units.
struct TextSelection {
    std::size_t start = 0;
    std::size_t end = 0;
    bool operator==(const TextSelection&) const = default;
};

enum class ControlFont : std::int16_t { System = 0, Small = -2, SmallBold = -3, Mini = -5 };

/// What is not given stays as it is.
struct FontStyle {
    std::optional<ControlFont> font;
    std::optional<Color> foreground;
};

/// A tooltip. Keys are looked up in the table "Localizable" of the bundle that the control came from.
struct HelpContent {
    enum class Kind : FourCC { Text = "cfst"_cc, LocalizableKey = "cfsl"_cc };
    Kind kind = Kind::Text;
    std::optional<String> minimum;
    std::optional<String> maximum;
};

inline constexpr FourCC kRomanOnlyKeyScript = "rrmn"_cc;

/// Called after an input method changed the text; the range is what it put in.
using PostUpdateProc = std::function<bool(StringView text, TextSelection, const Control&)>;
/// Called after the text changed by a paste, a cut or a drag.
using ValidationProc = std::function<void(const Control&)>;

namespace tag {

// Fields and static texts. The "bytes" forms are in the system's encoding.
inline constexpr ControlTag<String> kText{"cfst"_cc};
inline constexpr ControlTag<std::string> kTextBytes{"text"_cc};
inline constexpr ControlTag<int> kTextHeight{"thei"_cc};

// Fields
inline constexpr ControlTag<String> kPassword{"pwcf"_cc};
inline constexpr ControlTag<std::string> kPasswordBytes{"pass"_cc};
inline constexpr ControlTag<TextSelection> kSelection{"sele"_cc};
/// The selected text. Setting it replaces the selection and leaves the caret after the new text.
inline constexpr ControlTag<String> kSelectedText{"incf"_cc};
inline constexpr ControlTag<std::string> kSelectedTextBytes{"intx"_cc};
inline constexpr ControlTag<bool> kSingleLine{"sglc"_cc};
inline constexpr ControlTag<FourCC> kKeyScriptBehavior{"kscr"_cc};
inline constexpr ControlTag<PostUpdateProc> kPostUpdateProc{"upup"_cc};
inline constexpr ControlTag<ValidationProc> kValidationProc{"vali"_cc};

// Icons
inline constexpr ControlTag<std::optional<Icon>> kIcon{"cont"_cc};
inline constexpr ControlTag<std::int16_t> kIconResourceID{"ires"_cc}; ///< 0 stop, 1 note, 2 caution

inline constexpr ControlTag<bool> kIndeterminate{"inde"_cc};
inline constexpr ControlTag<Menu> kMenu{"mhan"_cc};
/// The titles of a tab control's tabs.
inline constexpr ControlTag<std::vector<String>> kTabTitles{"tabt"_cc};

// Every control
inline constexpr ControlTag<FontStyle> kFontStyle{"font"_cc};
inline constexpr ControlTag<HelpContent> kHelpContent{"help"_cc};

} // namespace tag
} // namespace platform
