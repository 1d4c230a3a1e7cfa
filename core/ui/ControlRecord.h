#pragma once

#include "core/ppd/Option.h"
#include "core/text/TextInfo.h"

namespace core {

struct BtnControlData;
struct EtxControlData;
struct PDEControlData;

/// Tells the owner that the user changed or hit a control. The control already shows the change; the record
/// takes it only when asked to. The callback may close the dialog that the record belongs to.
using ChangeCallback = std::function<void(const Window&, PDEControlData&, Event&)>;

/// Whether a control of the kind shows one of an option's choices.
constexpr bool ShowsChoice(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::PopupButton
           || kind == ControlKind::RadioGroup;
}

/// One control bound to one PPD option. It stays where it is made, since its behaviour points back at it.
struct PDEControlData {
    PDEControlData();
    ~PDEControlData();
    PDEControlData(const PDEControlData&) = delete;
    PDEControlData& operator=(const PDEControlData&) = delete;

    ControlKind kind = ControlKind::None;
    Control control;
    std::unique_ptr<PPDUIOption> option;
    bool enable = true; ///< false: hidden by the customization, and taking no part
    std::unique_ptr<TextInfo> textInfo;
    std::int32_t minValue = 0;
    std::int32_t maxValue = 0;
    std::int32_t defaultValue = 0;
    std::optional<String> defaultText;
    std::int32_t value = 0;     ///< as the control counts: 0 or 1, or the number of the choice from 1
    std::optional<String> text; ///< edit texts only

    ChangeCallback callback;
    std::shared_ptr<EtxControlData> editBehaviour;
    std::shared_ptr<BtnControlData> buttonBehaviour;
};

/// `customization` is the control's dictionary in the customization list, if it has one.
void PDEControlDataInitialize(PDEControlData&, ControlKind, StringView key, ppd_file_t*,
                              const Value& customization);
void PDEControlDataFinalize(PDEControlData&);
void PDEControlDataInstallHandlers(PDEControlData&, const Control&, ChangeCallback);
void PDEControlDataDisposeHandlers(PDEControlData&);
/// The behaviours' one way to the record's callback.
void PDEControlOnChanged(PDEControlData&, Event&);

/// From the control to the record.
void PDEControlDataUpdateSetting(PDEControlData&);
/// From the record to the control.
void PDEControlDataUpdateControl(const PDEControlData&);
/// From the record to the ticket; edit texts write nothing.
void UpdateTicketWithPDEControl(PrintSession, const PDEControlData&);
void PDEControlDataSetDefaultSetting(PDEControlData&);

/// The current choice's keyword and display text; for an edit text, its text.
std::optional<String> PDEControlDataGetPPDValueString(const PDEControlData&);
std::optional<String> PDEControlDataGetPPDAliasString(const PDEControlData&);
/// A keyword that names no choice gives the option's default; a missing one changes nothing.
void PDEControlDataSetPPDValueString(PDEControlData&, OptionalText keyword);

/// The option's own keyword.
std::optional<String> PDEControlDataGetPPDKeyString(const PDEControlData&);

/// The "Default", a boolean or a number, of the control's dictionary under the key.
std::optional<bool> PDEControlDataLoadDefaultBoolean(const Value& group, StringView key);
std::optional<bool> PDEControlDataLoadUserBoolean(const Value& settings, StringView key);

enum class TextFault { None = 0, Empty = 1, TooShort = 2, TooLong = 3, OutOfRange = 4, IllegalCharacter = 6 };

struct TextCheckResult {
    TextFault fault = TextFault::None;
    std::optional<String> message; ///< names the field by its label
};

/// Holds an edit text's record to its rules and its range.
TextCheckResult PDEControlDataCheckTextEx(const PDEControlData&, StringView label);
/// Whether the record's text keeps its rules. If not, blocks in an alert that names the field by `label`.
bool PDEControlDataCheckTextAndShowAlertArgument(const PDEControlData&, StringView label, PrintSession);

} // namespace core
