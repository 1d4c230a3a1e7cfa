#pragma once

#include "core/ui/ControlRecord.h"
#include "core/ui/ControlTable.h"

namespace core {

/// The records of one control table, and the walks over them that every pane and sub-dialog makes.
class ControlSet {
public:
    /// Initializes each record from the PPD and from `group`, the owner's dictionary in the customization.
    ControlSet(ControlTable, const Value& group, PrintSession);

    ControlTable table() const { return m_table; }
    /// The row and the record of a control, which must be in the table.
    const ControlTableEntry& row(std::int32_t controlID) const;
    PDEControlData& operator[](std::int32_t controlID);
    const PDEControlData& operator[](std::int32_t controlID) const;

    /// Calls `visit(row, record)` for each row that has a record, in table order.
    template <typename Visitor>
    void forEach(Visitor visit)
    {
        for (std::size_t i = 0; i < m_table.size(); ++i) {
            if (m_table[i].hasRecord)
                visit(m_table[i], m_records[i]);
        }
    }

    /// Binds each record to its control, fills popups and checkboxes from the PPD and applies the hide rule.
    void bind(const Window&, KeyTable, const ChangeCallback&);
    void unbind();

    /// Every control into its record.
    void readControls();
    /// Every record into its control and into the ticket.
    void publish();
    /// Every record to its default, then `publish`.
    void reset();
    /// Each enabled checkbox, popup and radio group record takes the ticket's choice, if there is one.
    void followTicket();
    /// Writes what one control shows into the ticket, under its row's key.
    void writeToTicket(std::int32_t controlID);
    /// Removes every key of the table from the dictionary, then stores the values of the enabled records.
    void save(const Dictionary&);

    /// What becomes of a record whose value is missing or empty.
    enum class IfAbsent { Keep, Reset };
    /// Turns what is stored for an edit text into its text.
    using TextDecoder = std::function<String(StringView key, StringView stored)>;
    /// Each record that has a key takes the dictionary's value. Controls and ticket stay as they are.
    void load(const Dictionary&, IfAbsent, const TextDecoder& = {});

    /// The table with each row's option filled in, for the constraint passes. Made anew after a `bind`.
    ControlTable workingCopy();

private:
    std::size_t indexOf(std::int32_t controlID) const;

    ControlTable m_table;
    PrintSession m_session;
    std::vector<PDEControlData> m_records; ///< one for each row
    std::vector<ControlTableEntry> kControlTableMulti;
    bool bCstInit = false;
};

} // namespace core
