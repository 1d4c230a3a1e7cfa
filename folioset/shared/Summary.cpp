/*
 * Writes the summary's lines by walking the control set and pairing each control's label with the
 * text of its choice in the ticket. A control that is disabled, unlabelled or without a value is
 * passed over.
 */
#include "folioset/shared/Summary.h"

#include "core/plugin/Module.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/text/DisplayText.h"

#include <algorithm>

namespace folioset::shared {

namespace {

std::optional<String> LabelOf(const ControlTableEntry& row, std::span<const SummaryKeyEntry> labels)
{
    // The first entry for a control wins if the labels name it twice.
    const auto label = std::ranges::find(labels, row.controlID, &SummaryKeyEntry::controlID);
    if (label == labels.end())
        return std::nullopt;
    return MyCopyCFStringWithIndent(Localized(label->labelKey, StringTable::Localizable), label->indent,
                                    false);
}

std::optional<String> ValueOf(const ControlTableEntry& row, OptionalText fieldText, PrintSession session)
{
    // The ticket decides whether there is a line at all, even for an edit text, whose shown value
    // then comes from fieldText and not from the ticket.
    const std::optional<String> choice = PDECustomGetJobTicketPPDDict(session, row.key);
    if (!choice)
        return std::nullopt;
    if (row.kind == ControlKind::EditText)
        return std::optional<String>(fieldText);
    // The stored choice is a keyword, so it is turned into the PPD's display name first and that
    // name is then localized. A choice without such a name gets no line.
    const std::optional<String> text = PDECustomGetPPDAliasItem(row.key, choice, GetPPDReference(session));
    return text ? std::optional(Localized(*text, StringTable::Localizable)) : std::nullopt;
}

} // namespace

void AppendSummary(const SummaryLines& lines, ControlSet& controls, std::span<const SummaryKeyEntry> labels,
                   PrintSession session, OptionalText fieldText)
{
    controls.forEach([&](const ControlTableEntry& row, const PDEControlData& record) {
        const std::optional<String> label = record.enable ? LabelOf(row, labels) : std::nullopt;
        // Both parts must exist before either is appended; this keeps titles and values equally
        // long, with each title at the same index as its value.
        if (const std::optional<String> value = label ? ValueOf(row, fieldText, session) : std::nullopt) {
            lines.titles.append(label);
            lines.values.append(value);
        }
    });
}

} // namespace folioset::shared
