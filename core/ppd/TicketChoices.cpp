/*
 * Reads and writes the job's option choices in the ticket's PPD dictionary. Writes from a control
 * pass through WriteShownChoice, which turns the control's value into a choice keyword, and then,
 * like direct writes, through WriteChoice. That function sets the dictionary first and afterwards,
 * for bindings that ask for it, marks the same choice in the PPD.
 * PDECustomSetJobTicketPPDDictInstallOption stands apart: it only fills gaps in the dictionary and
 * marks nothing.
 */
#include "core/ppd/TicketChoices.h"

#include "core/plugin/Accessors.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

namespace core {

namespace {

using platform::Encoding;

constexpr StringView kTrayListKey = u"TrayListSetting";
constexpr StringView kTrayMediaPrefix = u"MediaType-";

/// The form that a keyword and a choice must fit to be marked in the PPD.
struct Marking {
    Encoding encoding;
    std::size_t maxBytes;
};
constexpr Marking kValueMarking{Encoding::Ascii, 254};
constexpr Marking kButtonMarking{Encoding::Utf8, kMaxKeywordBytes};

/// How a kind of control stands for a choice.
struct ControlBinding {
    ControlKind kind;
    // Subtracted from the control's value to get the choice's index. A check box at 1 means index
    // 1, whereas a popup or radio group at 1 means index 0.
    std::int32_t valueOfFirstChoice;
    // None keeps the choice out of the PPD's marks; the dictionary is still written.
    std::optional<Marking> marking;
};
constexpr ControlBinding kCheckBox{ControlKind::CheckBox, 0, kButtonMarking};
constexpr ControlBinding kRadioGroup{ControlKind::RadioGroup, 1, kButtonMarking};
constexpr ControlBinding kPopup{ControlKind::PopupButton, 1, std::nullopt};

/// False when the session has no dictionary to write into.
bool WriteChoice(PrintSession session, StringView key, StringView choice, std::optional<Marking> marking)
{
    const std::optional<PPDDict> choices = GetPPDDict(session);
    if (!choices)
        return false;
    // The dictionary is not stored back into the ticket, so this relies on PPDDict being a handle
    // to the ticket's own dictionary.
    choices->set(key, choice);

    const PPDReference ppd = GetPPDReference(session);
    if (ppd && marking) {
        const auto keyBytes = platform::encode(key, marking->encoding, marking->maxBytes);
        const auto choiceBytes = platform::encode(choice, marking->encoding, marking->maxBytes);
        // A keyword or choice that does not fit the marking's form is left unmarked, yet the
        // function still returns true because the dictionary has it.
        if (keyBytes && choiceBytes)
            platform::markChoice(*ppd, *keyBytes, *choiceBytes);
    }
    return true;
}

void WriteShownChoice(const ControlBinding& binding, StringView key, const Control& control,
                      PPDUIOption* option, PrintSession session)
{
    const PPDReference ppd = GetPPDReference(session);
    const bool isPopup = binding.kind == ControlKind::PopupButton;
    // Check boxes and radio groups need an option, though their choice comes from the PPD. A popup
    // can do without one.
    if (!ppd || key.empty() || control.kind() != binding.kind || (!option && !isPopup))
        return;

    // A popup at 3 gives index 2. A popup at 0 gives -1, for which there is no choice, so nothing
    // is written.
    const int index = control.value() - binding.valueOfFirstChoice;
    // A popup's option may list other choices than the PPD's.
    const std::optional<String> choice = isPopup && option ? PPDUIOptionIndexToKey(option, index)
                                                           : PDECustomGetPPDKeyItemByIndex(key, index, ppd);
    // The current index moves only after the write has succeeded, so the option does not run ahead
    // of the ticket.
    if (choice && WriteChoice(session, key, *choice, binding.marking) && option)
        option->currentIndex = index;
}

} // namespace

std::optional<String> PDECustomGetJobTicketPPDDict(PrintSession session, StringView key)
{
    const std::optional<PPDDict> choices = GetPPDDict(session);
    if (!choices)
        return std::nullopt;
    // A value that is present but is not a string ends the lookup with none; the tray list is
    // asked only when the key has no value.
    if (const Value& value = (*choices)[key])
        return value.string();
    // A key shorter than the prefix is compared whole and fails, so the substr below starts within
    // the key. For "MediaType-Tray1" the first 10 characters match and "Tray1" is the tray.
    if (!CFStringEqualTo(key.substr(0, kTrayMediaPrefix.size()), kTrayMediaPrefix))
        return std::nullopt;
    return StringAt(GetTrayListEntry(session, key.substr(kTrayMediaPrefix.size())), keyword::kMediaType);
}

Result<Value> PDECustomGetJobTicketPPDDictRoot(PrintSession session, StringView key)
{
    const Result<platform::Ticket> settings = GetPrintSettings(session);
    if (!settings)
        return settings.failure();
    return CFDictionaryGetValueWithType(settings->ppdDictionary(), key, TypeCode::Any);
}

std::optional<Dictionary> GetTrayListEntry(PrintSession session, StringView tray)
{
    // The list comes from the model dictionary, not from the ticket.
    return DictionaryAt(DictionaryAt(PDECoreGetModelDictionary(session), kTrayListKey), tray);
}

Status PDECustomSetJobTicketPPDDict(PrintSession session, StringView key, StringView value)
{
    if (!session)
        return kFailed;
    // Without a PPD the call succeeds and writes nothing. A missing dictionary, by contrast, is a
    // failure.
    if (!GetPPDReference(session))
        return kNoError;
    return WriteChoice(session, key, value, kValueMarking) ? kNoError : kFailed;
}

void UpdateTicketWithPPDOption(PrintSession session, const PPDUIOption* option, int index)
{
    // A null option gives no choice here, so option->key below is read only from a real one.
    if (const std::optional<String> choice = PPDUIOptionIndexToKey(option, index))
        PDECustomSetJobTicketPPDDict(session, option->key, *choice);
}

void PDECustomSetJobTicketWithCheckboxArgument(StringView key, const Control& control, PPDUIOption* option,
                                               PrintSession session)
{
    WriteShownChoice(kCheckBox, key, control, option, session);
}

void PDECustomSetJobTicketWithPopupButtonArgument(StringView key, const Control& control, PPDUIOption* option,
                                                  PrintSession session)
{
    WriteShownChoice(kPopup, key, control, option, session);
}

void PDECustomSetJobTicketWithRadioButtonArgument(StringView key, const Control& control, PPDUIOption* option,
                                                  PrintSession session)
{
    WriteShownChoice(kRadioGroup, key, control, option, session);
}

void WriteControlToTicket(StringView key, const Control& control, PPDUIOption* option, PrintSession session)
{
    switch (control.kind()) {
    case ControlKind::CheckBox:
        return PDECustomSetJobTicketWithCheckboxArgument(key, control, option, session);
    case ControlKind::PopupButton:
        return PDECustomSetJobTicketWithPopupButtonArgument(key, control, option, session);
    case ControlKind::RadioGroup:
        return PDECustomSetJobTicketWithRadioButtonArgument(key, control, option, session);
    default: return;
    }
}

Status PDECustomSetJobTicketPPDDictInstallOption(PrintSession session)
{
    const std::optional<Dictionary> installed = CreatePPDInstallableOptionDict(GetPPDReference(session));
    if (!installed)
        return kNoError;
    const Result<platform::Ticket> settings = GetPrintSettings(session);
    if (const std::optional<PPDDict> choices = settings ? settings->ppdDictionary() : std::nullopt) {
        for (const auto& [keyword, choice] : *installed) {
            // A choice already in the dictionary is kept, even where it differs from the one
            // marked in the PPD.
            if (!choices->contains(keyword))
                choices->set(keyword, choice);
        }
    }
    // This reports only whether the ticket was found. A ticket without a PPD dictionary gets
    // nothing added and still gives its own status.
    return settings.status();
}

} // namespace core
