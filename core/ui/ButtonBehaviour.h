#pragma once

#include "core/ui/Behaviour.h"

// Turns each hit of a button-like control, and each step of little arrows, into a call of the callback.

namespace core {

// The property in which a control keeps what its action needs: little arrows, their behaviour.
inline constexpr FourCC kBehaviourCreator = "VqBt"_cc;
inline constexpr FourCC kBehaviourTag = "Data"_cc;

struct BtnControlData : Behaviour {
    ControlKind kind = ControlKind::None;
};

bool IsButtonLike(ControlKind);

std::shared_ptr<BtnControlData> BtnControlCreateData();
void BtnControlPrepareControl(const std::shared_ptr<BtnControlData>&, const Control&, ControlKind,
                              BehaviourCallback);
void BtnControlDisposeControl(BtnControlData&);
void BtnControlDeleteData(std::shared_ptr<BtnControlData>&);

/// When the field's number lies outside the arrows' range, sets the arrows to the bound that it passed.
void BtnSyncTextAndArrowIfTextUnderArrowMin(const Control& arrows, const Control& field);

} // namespace core
