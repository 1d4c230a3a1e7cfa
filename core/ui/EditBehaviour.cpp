#include "core/ui/EditBehaviour.h"

#include "core/text/CharacterClasses.h"
#include "core/text/DisplayWidth.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/CoreEvents.h"
#include "core/ui/TextEntry.h"
#include "platform/toolbox/Application.h"
#include "platform/toolbox/Events.h"

namespace core {

namespace parameter = platform::parameter;
using platform::HandlerCall;

namespace {

// A handled key or paste does not reach the field.
constexpr Status kRefused = kNoError;
constexpr Status kAccepted = kEventNotHandled;

constexpr char16_t kPasteKey = u'v';

// For a theme without text colours.
constexpr platform::Color kEnabledText{0, 0, 0};
constexpr double kDisabledShade = 128.0 / UINT16_MAX;
constexpr platform::Color kDisabledText{kDisabledShade, kDisabledShade, kDisabledShade};

Status SendStep(platform::EventType type, const Control& field, const Event* textEvent = nullptr)
{
    Event step(type);
    step.set(parameter::kControl, field);
    if (textEvent)
        step.set(kTextEventParameter, textEvent);
    return field.send(step);
}

void EtxControlTextValidaton(const Control& field)
{
    SendStep(kAfterPasteEvent, field);
}

bool EtxControlUnicodePostUpdate(StringView, platform::TextSelection, const Control& field)
{
    SendStep(kAfterInputMethodEvent, field);
    return true;
}

void EtxControlValidateText(const EtxControlData& edit, std::size_t count)
{
    if (count > 0)
        ValidateTextBeforeCaret(edit.control, edit.rules, count);
}

Status EtxHandleUnicodeForKeyEvent(EtxControlData& edit, HandlerCall& call, Event& textEvent)
{
    if (SendStep(kBeforeKeyEvent, edit.control, &textEvent) != kRefused) {
        call.callNext(textEvent);
        SendStep(kAfterKeyEvent, edit.control, &textEvent);
    }
    return kNoError;
}

Status FilterKey(EtxControlData& edit, HandlerCall&, Event& step)
{
    const Event* textEvent = step.get(kTextEventParameter).value_or(nullptr);
    const String typed = textEvent ? textEvent->get(parameter::kText).value_or(String()) : String();
    if (typed.empty())
        return kAccepted;

    // A control key brings no text: validating after it could only drop a character that was there before.
    const bool bringsText = !UnicodeIsControl(UCFindComposedCharAtIndex(typed, 0).code);
    if (bringsText && !FieldTakesKey(edit.control, edit.rules, typed))
        return kRefused;
    edit.changed = true;
    edit.pendingInput = bringsText ? typed.size() : 0;
    return kAccepted;
}

/// After a key, and after an input method's update.
Status FinishInput(EtxControlData& edit, HandlerCall&, Event& step)
{
    const std::size_t count = std::exchange(edit.pendingInput, 0);
    if (std::exchange(edit.changed, false) || count > 0) {
        edit.updateCount = 0;
        EtxControlValidateText(edit, count);
        edit.report(step);
    }
    return kNoError;
}

/// A Japanese input method sends the yen key as an update of its own.
bool IsYenKey(const Event& update)
{
    return update.get(parameter::kScript) == platform::kJapaneseScript
           && update.get(parameter::kLanguage) == platform::kJapaneseLanguage
           && update.get(parameter::kText).value_or(String()).starts_with(kYenSign);
}

Status HandleInputUpdate(EtxControlData& edit, HandlerCall& call, Event& update)
{
    const bool isFirst = edit.updateCount++ == 0;
    const std::size_t fixedUnits = update.get(parameter::kFixedLength).value_or(0) / sizeof(char16_t);
    if (fixedUnits == 0)
        return kEventNotHandled;
    if (isFirst && IsYenKey(update))
        return EtxHandleUnicodeForKeyEvent(edit, call, update);
    edit.pendingInput = fixedUnits;
    return kEventNotHandled;
}

Status EtxHandleHICommandPaste(EtxControlData& edit)
{
    edit.pendingPaste = 0;
    const auto scrap = platform::currentScrap();
    if (!scrap)
        return kRefused;
    const String pasted = scrap->unicodeText.value_or(String());
    if (!pasted.empty() && !FieldTakesPaste(edit.control, edit.rules, pasted))
        return kRefused;
    edit.pendingPaste = pasted.size();
    return kAccepted;
}

Status HandleCommand(EtxControlData& edit, HandlerCall&, Event& command)
{
    const bool pastes = command.get(parameter::kCommand) == platform::command::kPaste;
    return pastes ? EtxHandleHICommandPaste(edit) : kEventNotHandled;
}

Status HandleRawKey(EtxControlData& edit, HandlerCall&, Event& key)
{
    const bool pastes = (key.get(parameter::kModifiers).value_or(0) & platform::key::kCommandModifier)
                        && key.get(parameter::kCharacter) == kPasteKey;
    return pastes ? EtxHandleHICommandPaste(edit) : kEventNotHandled;
}

/// A cut or a drag leaves nothing pending, but is a change all the same.
Status FinishPaste(EtxControlData& edit, HandlerCall&, Event& step)
{
    EtxControlValidateText(edit, std::exchange(edit.pendingPaste, 0));
    edit.report(step);
    return kNoError;
}

Status HandleFocus(EtxControlData& edit, HandlerCall&, Event& focus)
{
    if (focus.get(parameter::kControl) && focus.get(parameter::kControlPart))
        edit.changed = false;
    return kEventNotHandled;
}

Status HandleEnabledState(EtxControlData& edit, HandlerCall&, Event&)
{
    const bool enabled = edit.control.isEnabled();
    if (!platform::dialogTextColor(enabled))
        edit.control.setData(platform::tag::kFontStyle,
                             {.foreground = enabled ? kEnabledText : kDisabledText});
    return kEventNotHandled;
}

struct Route {
    platform::EventType type;
    Status (*handle)(EtxControlData&, HandlerCall&, Event&);
};

constexpr Route kRoutes[] = {
    {platform::event::kKeyDown, HandleRawKey},
    {platform::event::kKeyRepeat, HandleRawKey},
    {platform::event::kCommand, HandleCommand},
    {platform::event::kControlSetFocusPart, HandleFocus},
    {platform::event::kControlEnabledStateChanged, HandleEnabledState},
    {platform::event::kTextInputUpdate, HandleInputUpdate},
    {platform::event::kTextForKey, EtxHandleUnicodeForKeyEvent},
    {kBeforeKeyEvent, FilterKey},
    {kAfterKeyEvent, FinishInput},
    {kAfterPasteEvent, FinishPaste},
    {kAfterInputMethodEvent, FinishInput},
};

Status EtxControlMainEvent(EtxControlData& edit, HandlerCall& call, Event& event)
{
    for (const Route& route : kRoutes) {
        if (route.type == event.type())
            return route.handle(edit, call, event);
    }
    return kEventNotHandled;
}

} // namespace

std::shared_ptr<EtxControlData> EtxControlCreateData(const TextInfo* rule)
{
    auto behaviour = std::make_shared<EtxControlData>();
    if (rule)
        CopyTextInfo(*rule, behaviour->rules);
    return behaviour;
}

void EtxControlPrepareControl(const std::shared_ptr<EtxControlData>& behaviour, const Control& field,
                              BehaviourCallback callback)
{
    behaviour->control = field;
    behaviour->callback = std::move(callback);

    SetEditTextSingleLine(field, true);
    if (behaviour->rules.type != TextType::Default && behaviour->rules.type != TextType::SignedDigit)
        SetEditTextKeyScriptBehavior(field, platform::kRomanOnlyKeyScript);
    SetEditTextUnicodePostUpdateProc(field, EtxControlUnicodePostUpdate);
    SetEditTextValidationProc(field, EtxControlTextValidaton);

    std::vector<platform::EventType> types;
    for (const Route& route : kRoutes)
        types.push_back(route.type);
    behaviour->handler = field.installHandler(std::move(types), HandlerOf(behaviour, EtxControlMainEvent));
}

void EtxControlDisposeControl(EtxControlData& behaviour)
{
    // The field keeps its two procedures: they only send events, which nobody takes any more.
    behaviour.dispose();
}

void EtxControlDeleteData(std::shared_ptr<EtxControlData>& behaviour)
{
    if (behaviour)
        EtxControlDisposeControl(*behaviour);
    behaviour.reset();
}

} // namespace core
