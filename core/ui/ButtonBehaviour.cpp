/*
 * Brings two ways of hearing from a control together in Behaviour::report. Most kinds get an
 * installed event handler; little arrows get an action, which finds its behaviour through a
 * property of the control. Both hold the behaviour weakly, so it lives as long as its owner's
 * share, and a hit that comes later does nothing.
 */
#include "core/ui/ButtonBehaviour.h"

#include "core/ui/ControlText.h"
#include "core/ui/CoreEvents.h"
#include "platform/toolbox/Events.h"

#include <algorithm>

namespace core {

namespace parameter = platform::parameter;

namespace {

Status BtnControlMainEvent(BtnControlData& behaviour, platform::HandlerCall&, Event& hit)
{
    if (hit.get(parameter::kControl).value_or(Control()))
        behaviour.report(hit);
    // Even a reported hit counts as not handled, so other handlers still get it.
    return kEventNotHandled;
}

void BtnLittleArrowAction(const Control& arrows, platform::ControlPart part)
{
    const std::any property = arrows.property(kBehaviourCreator, kBehaviourTag);
    // The pointer form of the cast gives null for an absent property or one of another type, where
    // the plain form would throw.
    const auto* reference = std::any_cast<std::weak_ptr<BtnControlData>>(&property);
    // This share keeps the behaviour alive through the report below, even if the callback deletes
    // it.
    const auto behaviour = reference ? reference->lock() : nullptr;
    if (!behaviour)
        return;

    const bool up = part == platform::kUpArrowPart;
    // At a bound the value stays: with a maximum of 10, stepping up from 10 leaves 10. The step is
    // reported all the same.
    if (arrows.value() != (up ? arrows.maximum() : arrows.minimum()))
        arrows.setValue(arrows.value() + (up ? 1 : -1));

    // The action receives no event, so one is made to give the callback the control and the part.
    Event step(kArrowStepEvent);
    behaviour->report(step.set(parameter::kControl, arrows).set(parameter::kControlPart, part));
}

} // namespace

bool IsButtonLike(ControlKind kind)
{
    using enum ControlKind;
    constexpr ControlKind kinds[] = {PushButton,  RadioGroup,   RoundButton, Slider,
                                     RadioButton, LittleArrows, PopupButton, CheckBox};
    return std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds);
}

std::shared_ptr<BtnControlData> BtnControlCreateData()
{
    return std::make_shared<BtnControlData>();
}

void BtnControlPrepareControl(const std::shared_ptr<BtnControlData>& behaviour, const Control& control,
                              ControlKind kind, BehaviourCallback callback)
{
    behaviour->control = control;
    behaviour->kind = kind;
    behaviour->callback = std::move(callback);
    if (kind == ControlKind::LittleArrows) {
        control.setAction(BtnLittleArrowAction);
        control.setProperty(kBehaviourCreator, kBehaviourTag, std::weak_ptr(behaviour));
    } else {
        behaviour->handler =
            control.installHandler({platform::event::kControlHit}, HandlerOf(behaviour, BtnControlMainEvent));
    }
}

void BtnControlDisposeControl(BtnControlData& behaviour)
{
    behaviour.dispose();
}

// Disposing comes before the share is dropped, so that a behaviour still held by a running handler
// has no callback left. An empty pointer is accepted.
void BtnControlDeleteData(std::shared_ptr<BtnControlData>& behaviour)
{
    if (behaviour)
        BtnControlDisposeControl(*behaviour);
    behaviour.reset();
}

// With a range of 1 to 99, a field of 120 sets the arrows to 99, and one of 50 leaves them alone.
// The field itself is not changed.
void BtnSyncTextAndArrowIfTextUnderArrowMin(const Control& arrows, const Control& field)
{
    const std::int32_t number = GetEditTextIntValue(field);
    if (number < arrows.minimum())
        arrows.setValue(arrows.minimum());
    else if (number > arrows.maximum())
        arrows.setValue(arrows.maximum());
}

} // namespace core
