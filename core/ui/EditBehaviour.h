#pragma once

#include "core/text/TextInfo.h"
#include "core/ui/Behaviour.h"

// Holds a field to its text-entry rule, whether text is typed, pasted or composed, and reports each change.
// The steps of an entry travel through the field as events of the core's own class; see CoreEvents.h.

namespace core {

struct EtxControlData : Behaviour {
    TextInfo rules;
    bool changed = false; ///< an accepted key is on its way into the field
    // The UTF-16 units that were let in and wait to be validated.
    std::size_t pendingPaste = 0;
    std::size_t pendingInput = 0;
    std::size_t updateCount = 0; ///< input-method updates since the last validation
};

/// Without a rule the field takes everything.
std::shared_ptr<EtxControlData> EtxControlCreateData(const TextInfo*);
void EtxControlPrepareControl(const std::shared_ptr<EtxControlData>&, const Control&, BehaviourCallback);
void EtxControlDisposeControl(EtxControlData&);
void EtxControlDeleteData(std::shared_ptr<EtxControlData>&);

} // namespace core
