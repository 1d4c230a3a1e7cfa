#include "core/constraints/ItemList.h"
#include "core/constraints/Passes.h"
#include "core/constraints/Selections.h"
#include "core/constraints/ValueCache.h"
#include "core/ppd/PpdLookups.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "platform/printing/TicketKeys.h"

#include <algorithm>

namespace core {

namespace {

constexpr StringView kCollate = u"Collate";

/// For an option that the PPD dictionary lacks. Collation is an item of the print settings themselves.
std::optional<String> CollateChoice(PrintSession session)
{
    const auto ticket = GetTicket(session, platform::ticket_key::kPrintSettingsTicket);
    if (!ticket)
        return std::nullopt;
    const auto collated = ticket->boolean(platform::ticket_key::kCopyCollate);
    if (!collated)
        return std::nullopt;
    return PDECustomGetPPDKeyItemByIndex(kCollate, *collated ? 1 : 0, GetPPDReference(session));
}

/// The options' choices as one pass sees them. Each is looked up once, not once for each constraint.
class CurrentChoices {
public:
    explicit CurrentChoices(PrintSession session)
        : m_session(session)
    {
    }

    /// False for an option that the PPD lacks.
    bool has(const String& option, const String& choice)
    {
        if (const auto cached = m_fromTicket.find(option))
            return *cached == choice;
        if (const auto known = m_fromPpd.find(option); known != m_fromPpd.end())
            return known->second == choice;
        return lookUp(option) == choice;
    }

    /// What came from the ticket is held to the end of the pass; the other options may be in it by now.
    void ticketChanged() { m_fromPpd.clear(); }

private:
    std::optional<String> lookUp(const String& option)
    {
        std::optional<String> marked = cfGetPpdSelection(m_session, option);
        if (marked) {
            if (auto chosen = GetTicketOrTrayChoice(m_session, option)) {
                m_fromTicket.add({option, *chosen});
                return chosen;
            }
            if (option == kCollate)
                marked = CollateChoice(m_session).value_or(*marked);
        }
        return m_fromPpd[option] = marked;
    }

    PrintSession m_session;
    ValueCache m_fromTicket;
    std::unordered_map<String, std::optional<String>> m_fromPpd;
};

/// Whether a step wrote to the ticket.
enum class Ticket { Untouched, Changed };

Ticket ForbidItem(const Control& control, const ControlTableEntry& row, StringView choice,
                  PrintSession session)
{
    const auto index = FindChoice(row.option, choice);
    const ItemList items(control);
    if (!index || items.count() == 0)
        return Ticket::Untouched;

    items.setEnabled(*index + 1, false);
    const auto current = PDECustomGetJobTicketPPDDict(session, row.key);
    if (current == choice) {
        items.selectFirstEnabledOrGiveUp();
        WriteControlToTicket(row.key, control, row.option, session);
    }
    if (current)
        items.disableIfOneIsLeft();
    return current == choice ? Ticket::Changed : Ticket::Untouched;
}

Ticket ForbidState(const Control& checkbox, const ControlTableEntry& row, StringView choice,
                   PrintSession session)
{
    checkbox.setEnabled(false);
    const auto index = FindChoice(row.option, choice);
    if (!index || PDECustomGetJobTicketPPDDict(session, row.key) != choice)
        return Ticket::Untouched;

    if (checkbox.value() == *index)
        checkbox.setValue(1 - *index);
    WriteControlToTicket(row.key, checkbox, row.option, session);
    return Ticket::Changed;
}

Ticket UIConstraintsPPDDisableSingleControlOrItemArgument(const ConstraintScope& scope,
                                                          const ControlTableEntry& row,
                                                          const UIConstraint& constraint)
{
    const Control control = scope.control(row.controlID);
    if (!control || row.kind == ControlKind::Icon)
        return Ticket::Untouched;

    if (!constraint.choice2.empty()) {
        if (row.kind == ControlKind::PopupButton || row.kind == ControlKind::RadioGroup)
            return ForbidItem(control, row, constraint.choice2, scope.session);
        if (row.kind == ControlKind::CheckBox)
            return ForbidState(control, row, constraint.choice2, scope.session);
    }
    control.setEnabled(false);
    return Ticket::Untouched;
}

void UpdateUIConstraintsPPDImplementArgument(const ConstraintScope& scope,
                                             std::span<const UIConstraint> constraints,
                                             CurrentChoices& choices)
{
    std::unordered_map<StringView, const ControlTableEntry*> rows;
    for (const ControlTableEntry& row : scope.controls) {
        if (!row.key.empty())
            rows.emplace(row.key, &row);
    }

    for (const UIConstraint& constraint : constraints) {
        if (!choices.has(constraint.option1, constraint.choice1))
            continue;
        const auto found = rows.find(constraint.option2);
        if (found == rows.end())
            continue;
        const ControlTableEntry& row = *found->second;
        if (UIConstraintsPPDDisableSingleControlOrItemArgument(scope, row, constraint) == Ticket::Changed)
            choices.ticketChanged();
        UIConstraintsPPDDisableRelatedControl(scope, row);
    }
}

} // namespace

void UpdateUIConstraintsPPDArgument(const ConstraintScope& scope, std::span<const UIConstraint> constraints)
{
    CurrentChoices choices(scope.session);
    UpdateUIConstraintsPPDImplementArgument(scope, constraints, choices);
}

} // namespace core
