#pragma once

#include "core/util/Types.h"

namespace folioset {

/// The controls of one of the Staple, Punch and Index windows, which number theirs alike.
struct OptionControls {
    std::int32_t label;
    std::int32_t popup = label + 1;
    std::int32_t bodyLabel = label + 2;
    std::int32_t bodyGroup = label + 3;
    std::int32_t bodyText = label + 4;
    std::int32_t offSwitch = label + 5;
    std::int32_t okButton = label + 100;
    std::int32_t cancelButton = label + 101;
    std::int32_t defaultsButton = label + 103;
};

inline constexpr OptionControls kStapleControls{4000};
inline constexpr OptionControls kPunchControls{5000};
/// It has the three buttons only.
inline constexpr OptionControls kIndexControls{6000};

namespace key {

inline constexpr core::StringView kStapleOff = u"FL-StapleOptOff";
inline constexpr core::StringView kPunchOff = u"FL-PunchOptOff";

} // namespace key
} // namespace folioset
