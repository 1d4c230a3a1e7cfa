#pragma once

#include "core/constraints/Passes.h"
#include "cover/Plugin.h"
#include "folioset/shared/Summary.h"
#include "folioset/shared/WindowHandlers.h"

#include <algorithm>
#include <array>

// The pane, for both layouts. Every setting is a PPD option, and goes into the ticket the moment it changes.

namespace cover {

struct CoverPane;

/// In the summary, a cover's settings stand indented under its own line.
inline constexpr int kSettingIndent = 4;

/// What a layout tells the pane about itself.
struct CoverLayout {
    StringView windowName;
    StringView titleKey;
    ControlTable controls;
    KeyTable keys;
    std::span<const shared::SummaryKeyEntry> summary;
    Rules builtInRules;
    void (*onChangedItem)(CoverPane&, const PDEControlData&);
    Status (*onWindowExpand)(CoverPane&, const Event&);
    Status (*onWindowActivated)(CoverPane&);
};

/// What each layout's record keeps of its dialog, under names of its own.
struct DialogState {
    Window& frontWindow; ///< the one that was in front when the dialog hid
    PaneConstraints& constraints;
    bool& opened;
};

struct CoverPane : Record {
    CoverPane(const CoverLayout&, DialogState, PrintSession);

    const CoverLayout& layout;
    DialogState dialog;
    PrintSession printSession;
    Control userPane;
    ControlSet controls;
    shared::WindowHandlers windowHandlers;
};

template <typename LayoutRecord>
Status CreateCoverPane(std::unique_ptr<Record>& record, PrintSession session)
{
    record = std::make_unique<LayoutRecord>(session);
    PDECoreCreateCSTHelpTableArgument(session); // Without the driver's rules the PPD's still hold.
    return kNoError;
}

Status DeleteCoverPane(CoverPane&);
Status EmbedCoverPane(CoverPane&, const Control& userPane, const Control& detailGroup);
Status OpenCoverPane(CoverPane&);
Status CloseCoverPane(CoverPane&);
Status UpdateCoverPane(CoverPane&, bool byUser);
Status ResetCoverPane(CoverPane&);
Status SaveCoverPane(CoverPane&, const Dictionary&, DataKind);
Status LoadCoverPane(CoverPane&, const Dictionary&, DataKind);
Status GetCoverPaneTitle(CoverPane&, std::optional<String>& title);
Status GetCoverPaneSummary(CoverPane&, const Array& titles, const Array& values);

void OnCoverItemChanged(CoverPane&, const PDEControlData&);
Status OnCoverWindowExpand(CoverPane&, const Event&);
Status OnCoverWindowActivated(CoverPane&);

/// The rows of a control table that its key table takes: all but the separators.
constexpr std::size_t KeyRowsOf(ControlTable controls)
{
    return static_cast<std::size_t>(std::ranges::count_if(
        controls, [](const ControlTableEntry& row) { return row.kind != ControlKind::Separator; }));
}

/// The key table of a control table, none of its rows with related controls. Its caller checks the count
/// against `KeyRowsOf`, in a `static_assert` that names the two tables; a count that still disagrees stops
/// the compile-time evaluation here.
template <std::size_t Count>
constexpr std::array<SetupPPDKeyTableEntry, Count> KeysOf(ControlTable controls)
{
    if (KeyRowsOf(controls) != Count)
        throw "the key table's count disagrees with the rows of its control table";
    std::array<SetupPPDKeyTableEntry, Count> keys{};
    std::size_t used = 0;
    for (const ControlTableEntry& row : controls) {
        if (row.kind != ControlKind::Separator)
            keys[used++] = {row.key, row.controlID};
    }
    return keys;
}

} // namespace cover
