/*
 * Keeps one record per row of a static control table and moves settings between the records, the
 * on-screen controls, the print ticket and a stored dictionary. A row and its record share one
 * index, so m_records has the table's size from the start. The constructor fills the records and
 * bind ties them to a window's controls; after that readControls brings input into the records,
 * and publish sends them out to controls and ticket. save and load work on the records alone, so
 * loaded values reach the screen with the next publish.
 */
#include "core/ui/ControlSet.h"

#include "core/plugin/Module.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/ui/ControlHelpers.h"
#include "core/ui/HideRule.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

#include <algorithm>

namespace core {

ControlSet::ControlSet(ControlTable table, const Value& group, PrintSession session)
    : m_table(table)
    , m_session(session)
    , m_records(table.size())
{
    const PPDReference ppd = GetPPDReference(session);
    forEach([&](const ControlTableEntry& row, PDEControlData& record) {
        const Value customization = row.key.empty() ? Value() : DictionaryAt(group, row.key);
        PDEControlDataInitialize(record, row.kind, row.key, ppd, customization);
    });
}

std::size_t ControlSet::indexOf(std::int32_t controlID) const
{
    const auto found = std::find_if(m_table.begin(), m_table.end(),
                                    [&](const ControlTableEntry& row) { return row.controlID == controlID; });
    // An unknown ID throws here, because row and both operator[] use the index unchecked.
    if (found == m_table.end())
        throw std::out_of_range("no such control in the table");
    return static_cast<std::size_t>(found - m_table.begin());
}

const ControlTableEntry& ControlSet::row(std::int32_t controlID) const
{
    return m_table[indexOf(controlID)];
}

PDEControlData& ControlSet::operator[](std::int32_t controlID)
{
    return m_records[indexOf(controlID)];
}

const PDEControlData& ControlSet::operator[](std::int32_t controlID) const
{
    return m_records[indexOf(controlID)];
}

void ControlSet::bind(const Window& window, KeyTable keys, const ChangeCallback& callback)
{
    // The options may be filled anew below, so workingCopy has to rebuild its table.
    bCstInit = false;
    HideDictionary hidden;
    forEach([&](const ControlTableEntry& row, PDEControlData& record) {
        const Control control = FindPlugInControl(window, row.controlID);
        // Leaves just this row: a control missing from the window gets no handlers, no choices and
        // no part in the hide dictionary.
        if (!control)
            return;
        PDEControlDataInstallHandlers(record, control, callback);
        if (ShowsChoice(row.kind))
            PDECustomSetPPDItemsForControlArgument(row.key, row.kind, control, record.option.get(),
                                                   m_session);
        MyCreatePdeControlHideArray(record, keys, hidden);
    });

    // A second walk, because a row late in the table can add to hidden what concerns an earlier
    // one.
    forEach(
        [&](const ControlTableEntry&, PDEControlData& record) { MySetPdeControlHideArray(record, hidden); });
    for (const ControlTableEntry& label : m_table) {
        if (!label.hasRecord && IsToBeHidden(hidden, label.controlID))
            FindPlugInControl(window, label.controlID).setVisible(false);
    }
}

void ControlSet::unbind()
{
    for (PDEControlData& record : m_records)
        PDEControlDataDisposeHandlers(record);
}

void ControlSet::readControls()
{
    for (PDEControlData& record : m_records)
        PDEControlDataUpdateSetting(record);
}

void ControlSet::publish()
{
    for (const PDEControlData& record : m_records) {
        PDEControlDataUpdateControl(record);
        UpdateTicketWithPDEControl(m_session, record);
    }
}

void ControlSet::reset()
{
    for (PDEControlData& record : m_records)
        PDEControlDataSetDefaultSetting(record);
    publish();
}

void ControlSet::followTicket()
{
    forEach([&](const ControlTableEntry& row, PDEControlData& record) {
        if (row.key.empty() || !record.enable || !ShowsChoice(row.kind))
            return;
        if (const auto choice = PDECustomGetJobTicketPPDDict(m_session, row.key); !CFStringIsEmpty(choice))
            PDEControlDataSetPPDValueString(record, choice);
    });
}

void ControlSet::writeToTicket(std::int32_t controlID)
{
    // Takes what the control shows now, not the record's setting, so no readControls is needed
    // first. An unknown ID throws.
    const PDEControlData& record = (*this)[controlID];
    WriteControlToTicket(row(controlID).key, record.control, record.option.get(), m_session);
}

void ControlSet::save(const Dictionary& dictionary)
{
    // All keys go before any value is stored. A disabled control thus leaves no old value behind,
    // and when two rows share a key, the disabled one cannot erase what the other has stored.
    for (const ControlTableEntry& row : m_table) {
        if (!row.key.empty())
            dictionary.remove(row.key);
    }
    forEach([&](const ControlTableEntry& row, const PDEControlData& record) {
        if (const auto value = PDEControlDataGetPPDValueString(record);
            value && record.enable && !row.key.empty())
            dictionary.set(row.key, *value);
    });
}

void ControlSet::load(const Dictionary& dictionary, IfAbsent ifAbsent, const TextDecoder& decode)
{
    forEach([&](const ControlTableEntry& row, PDEControlData& record) {
        if (row.key.empty())
            return;
        const auto stored = dictionary[row.key].string();
        if (!CFStringIsEmpty(stored)) {
            // An empty decode counts as false; edit texts are then taken as stored, like the other
            // kinds.
            const bool encoded = decode && row.kind == ControlKind::EditText;
            PDEControlDataSetPPDValueString(record, encoded ? decode(row.key, *stored) : *stored);
        } else if (ifAbsent == IfAbsent::Reset) {
            PDEControlDataSetDefaultSetting(record);
        }
    });
}

ControlTable ControlSet::workingCopy()
{
    // The exchange marks the copy as made and tells whether it already was. The result is a span
    // into kControlTableMulti, so it must not outlive this set, and a rebuild overwrites the rows
    // it shows.
    if (!std::exchange(bCstInit, true)) {
        kControlTableMulti.assign(m_table.begin(), m_table.end());
        for (std::size_t i = 0; i < m_table.size(); ++i)
            kControlTableMulti[i].option = m_records[i].option.get();
    }
    return kControlTableMulti;
}

} // namespace core
