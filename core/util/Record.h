#pragma once

#include <utility>

namespace core {

/// What a table of operations works on: a plug-in's context, a pane's or a sub-dialog's data. The core owns
/// such records without knowing their types.
struct Record {
    Record() = default;
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;
    virtual ~Record() = default;
};

template <auto Operation>
struct SlotAdapter;

template <typename Returned, typename Own, typename... Arguments, Returned (*Operation)(Own&, Arguments...)>
struct SlotAdapter<Operation> {
    static Returned call(Record& record, Arguments... arguments)
    {
        return Operation(static_cast<Own&>(record), std::forward<Arguments>(arguments)...);
    }
};

/// Fits an operation on a record's own type into a slot of the table that made that record.
template <auto Operation>
inline constexpr auto Slot = &SlotAdapter<Operation>::call;

/// Calls a slot of a table of operations. An empty slot succeeds.
template <typename Returned, typename... Parameters, typename... Arguments>
Returned CallSlot(Returned (*slot)(Parameters...), Arguments&&... arguments)
{
    return slot ? slot(std::forward<Arguments>(arguments)...) : Returned{};
}

} // namespace core
