/*
 * Keeps the setting of one control in a record and moves it between control, record and ticket,
 * each move being a separate call. Initializing comes first and settles the option, the text rules
 * and the default; installing handlers then ties the record to a control. User changes come in
 * through a behaviour and reach the owner's callback without altering the record. The behaviours
 * refer to the record by plain reference, so they are disposed of before it is refilled or
 * destroyed.
 */
#include "core/ui/ControlRecord.h"

#include "core/ppd/TicketChoices.h"
#include "core/settings/Customization.h"
#include "core/ui/ButtonBehaviour.h"
#include "core/ui/ControlText.h"
#include "core/ui/EditBehaviour.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr StringView kDefaultKey = u"Default";

// Turns an option's index, from 0, into the control's value. In a popup, index 3 becomes 4 and -1
// becomes 0, which ChoiceIndex reads as no choice. In a checkbox, index 2 becomes 1.
std::int32_t ValueOfChoice(ControlKind kind, std::int32_t index)
{
    if (kind == ControlKind::CheckBox)
        return index != 0;
    // The cap keeps the addition from overflowing: INT32_MAX stays INT32_MAX.
    return std::min(index, INT32_MAX - 1) + 1;
}

/// Negative for none.
int ChoiceIndex(const PDEControlData& record)
{
    if (record.kind == ControlKind::CheckBox)
        return record.value != 0;
    // The reverse of ValueOfChoice: a popup's 4 gives index 3, and 0 gives -1.
    return ShowsChoice(record.kind) && record.value > 0 ? record.value - 1 : -1;
}

/// A number, a boolean, a choice's keyword or a numeral; anything else stands for 0.
std::int32_t DefaultNumber(const Value& customDefault, const PPDUIOption* option)
{
    // Keywords come before numerals. With the choices "1", "2" and "4", a default of "4" means
    // index 2, not 4.
    if (const int index = PPDUIOptionKeyToIndex(option, customDefault.string()); index >= 0)
        return index;
    return NumberOrNumeral(customDefault).value_or(customDefault.boolean().value_or(false));
}

void InitializeDefault(PDEControlData& record, const Value& customDefault)
{
    const PPDUIOption* option = record.option.get();
    record.defaultValue = DefaultNumber(customDefault, option);
    record.defaultText = customDefault.string();
    if (ShowsChoice(record.kind)) {
        // The PPD's default counts only when the customization gives none. Without an option
        // either, defaultValue is still 0 here, which makes a popup's value 1.
        const int index = customDefault || !option ? record.defaultValue : PPDUIOptionGetDefaultIndex(option);
        record.defaultValue = ValueOfChoice(record.kind, index);
    } else if (record.kind == ControlKind::EditText && !record.defaultText) {
        record.defaultText.emplace();
    }
}

} // namespace

PDEControlData::PDEControlData() = default;

PDEControlData::~PDEControlData()
{
    // The behaviours' callbacks refer to this record, so they are cleared while it still exists.
    PDEControlDataDisposeHandlers(*this);
}

void PDEControlDataInitialize(PDEControlData& record, ControlKind kind, StringView key, ppd_file_t* ppd,
                              const Value& customization)
{
    // The handlers go first because the edit behaviour was made with a plain pointer to the
    // textInfo that finalizing deletes.
    PDEControlDataDisposeHandlers(record);
    PDEControlDataFinalize(record);
    // A missing customization becomes an empty dictionary, so each lookup below falls to its own
    // default: enabled, a range of 0 to 0, and no text rules.
    const Dictionary custom = customization.dictionary().value_or(Dictionary());

    record.kind = kind;
    // An empty key, or one that ASCII cannot hold, creates no option.
    if (const auto keyword = platform::encode(key, platform::Encoding::Ascii); keyword && !keyword->empty())
        record.option = CreatePPDUIOption(ppd, *keyword);
    if (const auto rule = custom[kTextInfoKey].dictionary())
        record.textInfo = CreateTextInfoWithDictionary(*rule);
    record.enable = custom[kEnableKey].boolean().value_or(true);
    record.minValue = NumberOrNumeral(custom[u"MinValue"]).value_or(0);
    record.maxValue = NumberOrNumeral(custom[u"MaxValue"]).value_or(0);
    record.value = 0;

    // Needs the kind and the option set above. The call after it copies the default into the
    // current value or text.
    InitializeDefault(record, custom[kDefaultKey]);
    PDEControlDataSetDefaultSetting(record);
}

void PDEControlDataFinalize(PDEControlData& record)
{
    DeletePPDUIOption(record.option);
    DeleteTextInfo(record.textInfo);
    record.defaultText.reset();
    record.text.reset();
}

void PDEControlDataInstallHandlers(PDEControlData& record, const Control& control, ChangeCallback callback)
{
    // Allows a second call with another control. It has to precede the assignment below, since it
    // also empties record.control.
    PDEControlDataDisposeHandlers(record);
    record.control = control;
    record.callback = std::move(callback);

    const auto relay = [&record](Event& event) { PDEControlOnChanged(record, event); };
    // Kinds that are neither edit text nor button-like keep the control but get no behaviour, so
    // they report no changes.
    if (record.kind == ControlKind::EditText) {
        record.editBehaviour = EtxControlCreateData(record.textInfo.get());
        EtxControlPrepareControl(record.editBehaviour, control, relay);
    } else if (IsButtonLike(record.kind)) {
        record.buttonBehaviour = BtnControlCreateData();
        BtnControlPrepareControl(record.buttonBehaviour, control, record.kind, relay);
    }
}

void PDEControlDataDisposeHandlers(PDEControlData& record)
{
    EtxControlDeleteData(record.editBehaviour);
    BtnControlDeleteData(record.buttonBehaviour);
    // From here on PDEControlDataUpdateSetting does nothing, and the record keeps the last value
    // it took.
    record.control = {};
}

void PDEControlOnChanged(PDEControlData& record, Event& event)
{
    // A copy runs, since the record may be gone before the callback is over.
    if (const ChangeCallback running = record.callback)
        running(record.control.window(), record, event);
}

void PDEControlDataUpdateSetting(PDEControlData& record)
{
    // Without this, a record whose control is gone would lose its setting to whatever an empty
    // control gives.
    if (!record.control)
        return;
    if (ShowsChoice(record.kind))
        record.value = record.control.value();
    else if (record.kind == ControlKind::EditText)
        record.text = CopyEditTextCFString(record.control).value_or(String());
}

void PDEControlDataUpdateControl(const PDEControlData& record)
{
    if (ShowsChoice(record.kind))
        record.control.setValue(record.value);
    else if (record.text)
        SetEditTextCFString(record.control, *record.text, Redraw::No);
}

void UpdateTicketWithPDEControl(PrintSession session, const PDEControlData& record)
{
    // The ticket takes the index, not the control's value: a popup showing its third choice has
    // the value 3 and passes 2.
    if (ShowsChoice(record.kind))
        UpdateTicketWithPPDOption(session, record.option.get(), ChoiceIndex(record));
}

void PDEControlDataSetDefaultSetting(PDEControlData& record)
{
    if (ShowsChoice(record.kind))
        record.value = record.defaultValue;
    else if (record.kind == ControlKind::EditText)
        record.text = record.defaultText.value_or(String());
}

std::optional<String> PDEControlDataGetPPDValueString(const PDEControlData& record)
{
    // Only edit texts have a text, and theirs wins even when empty. The other kinds look up the
    // keyword of their current choice.
    return record.text ? record.text : PPDUIOptionIndexToKey(record.option.get(), ChoiceIndex(record));
}

std::optional<String> PDEControlDataGetPPDAliasString(const PDEControlData& record)
{
    return record.text ? record.text : PPDUIOptionIndexToAlias(record.option.get(), ChoiceIndex(record));
}

void PDEControlDataSetPPDValueString(PDEControlData& record, OptionalText keyword)
{
    if (!keyword)
        return;
    if (record.kind == ControlKind::EditText) {
        // Taken as it is, without being held to the text rules.
        record.text = String(*keyword);
    } else if (const PPDUIOption* option = record.option.get(); option && ShowsChoice(record.kind)) {
        const int index = PPDUIOptionKeyToIndex(option, keyword);
        // Only the record changes; PDEControlDataUpdateControl has to follow before the control
        // shows it.
        record.value = ValueOfChoice(record.kind, index >= 0 ? index : PPDUIOptionGetDefaultIndex(option));
    }
}

std::optional<String> PDEControlDataGetPPDKeyString(const PDEControlData& record)
{
    return PPDUIOptionGetSelfKey(record.option.get());
}

std::optional<bool> PDEControlDataLoadDefaultBoolean(const Value& group, StringView key)
{
    const Value custom = DictionaryAt(group, key);
    // A number is tried first, 0 being false and any other true. When neither form is there the
    // result is none, which lets the caller tell a missing default from a false one.
    if (const auto number = Int32At(custom, kDefaultKey))
        return *number != 0;
    return BooleanAt(custom, kDefaultKey);
}

std::optional<bool> PDEControlDataLoadUserBoolean(const Value& settings, StringView key)
{
    // User settings hold the boolean directly under the key, with no dictionary in between.
    return BooleanAt(settings, key);
}

} // namespace core
