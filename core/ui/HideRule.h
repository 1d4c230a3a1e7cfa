#pragma once

#include "core/ui/ControlRecord.h"
#include "core/ui/ControlTable.h"

// A control that the customization switches off is hidden. So is a related control, as a rule a label, when
// every control that lists it is switched off.

namespace core {

/// Whether to hide, by the id of a related control.
using HideDictionary = std::map<std::int32_t, bool>;

bool IsToBeHidden(const HideDictionary&, std::int32_t controlID);

/// The first round, for every bound record: hides it if it is switched off, and enters its related controls.
void MyCreatePdeControlHideArray(const PDEControlData&, KeyTable, HideDictionary&);
/// The second round: a record that is itself such a related control is switched off and hidden.
void MySetPdeControlHideArray(PDEControlData&, const HideDictionary&);

} // namespace core
