/*
 * Reads and writes one tagged value of a control, answering kBadArgument for an empty control
 * before anything is asked of it.
 */
#pragma once

#include "core/ui/ControlText.h"

// What all the control helpers come down to.

namespace core {

template <typename T>
Result<T> ReadControlData(const Control& control, platform::ControlTag<T> tag)
{
    if (!control)
        return Failure{kBadArgument};
    return control.data(tag);
}

// T comes from the tag alone, so the value may be a braced list. A redraw follows only a
// successful write.
template <typename T>
Status WriteControlData(const Control& control, platform::ControlTag<T> tag, std::type_identity_t<T> value,
                        Redraw redraw = Redraw::No)
{
    if (!control)
        return kBadArgument;
    const Status status = control.setData(tag, std::move(value));
    if (status == kNoError && redraw == Redraw::Yes)
        control.redraw();
    return status;
}

} // namespace core
