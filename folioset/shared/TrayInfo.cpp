/*
 * Reads the printer's trays from the PPD and their media from the ticket into a DetailViewData.
 * CreateTrays loads the options and lists the trays once; GetTrayTicketInfoArgument can then be
 * called again and again to refresh the media. Each refresh clears the old choices, takes what the
 * ticket says, and last of all fills the gaps with defaults.
 */
#include "folioset/shared/TrayInfo.h"

#include "core/plugin/Accessors.h"
#include "core/ppd/Session.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

#include <algorithm>

namespace folioset::shared {

namespace {

constexpr StringView kAutomaticTray = u"Auto";

enum class Take { SlotAndMedia, Media };

void UpdateTrayInfoItem(const DetailViewData& view, TrayInfoItem& tray, const Value& settings, Take take)
{
    // Media leaves the slot alone, since the slot is what the entry was looked up by.
    const std::size_t first = take == Take::Media ? kFirstMediaAttribute : kSlotAttribute;
    for (std::size_t i = first; i < kTrayAttributeCount; ++i) {
        const PPDUIOption* option = view.options[i].get();
        // A keyword that the settings lack leaves the tray's earlier choice in place. One that
        // they have goes from key to index and back, so that what is stored is the PPD's own key.
        if (const std::optional<String> value = StringAt(settings, kTrayAttributes[i].keyword))
            tray.*kTrayAttributes[i].choice =
                PPDUIOptionIndexToKey(option, PPDUIOptionKeyToIndex(option, value));
    }
}

void TakeRecordedMedia(const DetailViewData& view, TrayInfoItem& tray, PrintSession session)
{
    if (tray.slot)
        UpdateTrayInfoItem(view, tray, GetTrayListEntry(session, *tray.slot), Take::Media);
}

void ValidateTrayInfoItem(const DetailViewData& view, TrayInfoItem& tray)
{
    for (std::size_t i = 0; i < kTrayAttributeCount; ++i) {
        // Only empty choices are filled, so this must run after the ticket has been read.
        if (std::optional<String>& choice = tray.*kTrayAttributes[i].choice; !choice)
            choice = PPDUIOptionGetDefaultKey(view.options[i].get());
    }
}

void ValidateTrayTicketItem(DetailViewData& view)
{
    ValidateTrayInfoItem(view, view.ticketTray);
    for (TrayInfoItem& tray : view.trays)
        ValidateTrayInfoItem(view, tray);
}

} // namespace

bool IsAutomaticTray(const TrayInfoItem& tray)
{
    return CFStringEqualTo(tray.slot, kAutomaticTray);
}

void CreateTrays(DetailViewData& view, PrintSession session)
{
    const PPDReference ppd = GetPPDReference(session);
    for (std::size_t i = 0; i < kTrayAttributeCount; ++i)
        view.options[i] = CreatePPDUIOptionWithCFKey(ppd, kTrayAttributes[i].keyword);

    const PPDUIOption* slots = view.options[kSlotAttribute].get();
    // A slot option alone is not enough: at least one of the four media options must exist too.
    view.valid = slots
                 && std::any_of(view.options.begin() + kFirstMediaAttribute, view.options.end(),
                                [](const auto& option) { return option != nullptr; });
    if (!view.valid)
        return;
    // The first choice is no tray.
    for (int index = 1; index < PPDUIOptionGetItemCount(slots); ++index)
        view.trays.push_back({.index = index, .slot = PPDUIOptionIndexToKey(slots, index)});
    GetTrayTicketInfoArgument(view, session);
}

bool GetTrayTicketInfoArgument(DetailViewData& view, PrintSession session)
{
    if (!view.options[kSlotAttribute])
        return false;

    view.ticketTray = {};
    // What came from the PPD and the popup is kept; the four media choices are emptied, so that no
    // value from an earlier read survives.
    for (TrayInfoItem& tray : view.trays)
        tray = {.enabled = tray.enabled, .index = tray.index, .slot = tray.slot};

    if (const auto choices = GetPPDDict(session); choices && PDECoreGetModelDictionary(session)) {
        UpdateTrayInfoItem(view, view.ticketTray, choices, Take::SlotAndMedia);
        // The media recorded for the chosen tray replaces the job's own media choices, but only
        // where the record has a value. An automatic tray keeps the job's choices.
        if (view.scope == TrayScope::BodyOnly && !IsAutomaticTray(view.ticketTray))
            TakeRecordedMedia(view, view.ticketTray, session);
        for (TrayInfoItem& tray : view.trays)
            TakeRecordedMedia(view, tray, session);
    }
    ValidateTrayTicketItem(view);
    return true;
}

} // namespace folioset::shared
