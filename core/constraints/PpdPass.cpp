/*
 * Applies the PPD's constraints to a pane's controls. When a constraint's first side holds, the
 * control for its second side loses an item or is disabled, and a ticket entry that names the
 * forbidden choice is written again from the control. Constraints are handled in order, so one can
 * be judged by what those before it changed. CurrentChoices saves repeated lookups for first sides
 * and has to be told of a ticket write; a Target does the like for second sides and is built once
 * for each key.
 */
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
    const auto ticket = GetPrintSettings(session);
    if (!ticket)
        return std::nullopt;
    const auto collated = ticket->boolean(platform::ticket_key::kCopyCollate);
    if (!collated)
        return std::nullopt;
    // Index 1 stands for collated and 0 for not, so a ticket with collation on gives the name of
    // Collate's item 1.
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
        // A stored nullopt means that the PPD lacks the option. It equals no choice, not even an
        // empty one.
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

/// A control that constraints may name, with what each of them would otherwise look up again.
struct Target {
    Target(const ConstraintScope& scope, const ControlTableEntry& tableRow)
        : row(tableRow)
        , control(scope.control(row.controlID))
        , items(control)
        , inTicket(PDECustomGetJobTicketPPDDict(scope.session, row.key))
    {
    }

    Ticket writeToTicket(PrintSession session)
    {
        WriteControlToTicket(row.key, control, row.option, session);
        // Read back, so that the next constraint on this key is compared with the new choice
        // rather than the one just replaced.
        inTicket = PDECustomGetJobTicketPPDDict(session, row.key);
        return Ticket::Changed;
    }

    const ControlTableEntry& row;
    Control control;
    ItemList items;
    std::optional<String> inTicket;
};

Ticket ForbidItem(Target& target, StringView choice, PrintSession session)
{
    const auto index = FindChoice(target.row.option, choice);
    if (!index || target.items.count() == 0)
        return Ticket::Untouched;

    // Items count from 1 and choices from 0: the choice at index 2 is item 3.
    target.items.setEnabled(*index + 1, false);
    // With no entry in the ticket there is no choice to move, and the check for a single remaining
    // item is skipped too.
    if (!target.inTicket)
        return Ticket::Untouched;

    Ticket ticket = Ticket::Untouched;
    if (target.inTicket == choice) {
        // The forbidden item is disabled by now, so it cannot be the first enabled one.
        target.items.selectFirstEnabledOrGiveUp();
        ticket = target.writeToTicket(session);
    }
    target.items.disableIfOneIsLeft();
    return ticket;
}

Ticket ForbidState(Target& target, StringView choice, PrintSession session)
{
    const Control& checkbox = target.control;
    // Ruling out one of two states leaves nothing to choose, so the checkbox is disabled whether
    // or not its value has to change.
    checkbox.setEnabled(false);
    const auto index = FindChoice(target.row.option, choice);
    if (!index || target.inTicket != choice)
        return Ticket::Untouched;

    // The states are 0 and 1: if choice 1 is forbidden and the box shows 1, it becomes 1 - 1 = 0.
    // A box that already shows the other state keeps it, and the ticket is brought into line.
    if (checkbox.value() == *index)
        checkbox.setValue(1 - *index);
    return target.writeToTicket(session);
}

Ticket UIConstraintsPPDDisableSingleControlOrItemArgument(Target& target, const UIConstraint& constraint,
                                                          PrintSession session)
{
    const ControlKind kind = target.row.kind;
    if (!target.control || kind == ControlKind::Icon)
        return Ticket::Untouched;

    // Without a second choice the constraint forbids the option as a whole, so the control is
    // disabled and the ticket left alone.
    if (!constraint.choice2.empty()) {
        if (kind == ControlKind::PopupButton || kind == ControlKind::RadioGroup)
            return ForbidItem(target, constraint.choice2, session);
        if (kind == ControlKind::CheckBox)
            return ForbidState(target, constraint.choice2, session);
    }
    target.control.setEnabled(false);
    return Ticket::Untouched;
}

void UpdateUIConstraintsPPDImplementArgument(const ConstraintScope& scope,
                                             std::span<const UIConstraint> constraints,
                                             CurrentChoices& choices)
{
    std::unordered_map<StringView, Target> targets;
    for (const ControlTableEntry& row : scope.controls) {
        // try_emplace keeps the first row for a key; a later row with the same key gets no Target.
        if (!row.key.empty())
            targets.try_emplace(row.key, scope, row);
    }

    for (const UIConstraint& constraint : constraints) {
        if (!choices.has(constraint.option1, constraint.choice1))
            continue;
        const auto found = targets.find(constraint.option2);
        if (found == targets.end())
            continue;
        Target& target = found->second;
        if (UIConstraintsPPDDisableSingleControlOrItemArgument(target, constraint, scope.session)
            == Ticket::Changed)
            choices.ticketChanged();
        // Comes after the step above, which may have disabled the control; while that is enabled,
        // this does nothing.
        UIConstraintsPPDDisableRelatedControl(scope, target.row);
    }
}

} // namespace

void UpdateUIConstraintsPPDArgument(const ConstraintScope& scope, std::span<const UIConstraint> constraints)
{
    CurrentChoices choices(scope.session);
    UpdateUIConstraintsPPDImplementArgument(scope, constraints, choices);
}

} // namespace core
