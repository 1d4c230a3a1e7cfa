/*
 * Turns the trays of a DetailViewData into numbered lines and gives the text for each number.
 * TrayListItems chooses which lines appear, and TrayListText later decodes an id by the same
 * arithmetic, so the two must agree on the layout of a block.
 */
#include "folioset/shared/TrayList.h"

#include "core/plugin/Module.h"
#include "core/text/DisplayText.h"
#include "folioset/shared/TrayInfo.h"

namespace folioset::shared {

namespace {

using platform::ItemID;

// Must stay larger than the last field, or the ids of neighbouring trays would collide.
constexpr ItemID kBlockSize = 100;
// Fields count from 1, so the job's block, which begins at 0, never yields the id 0.
constexpr ItemID kHeadingField = 1;
constexpr ItemID kFirstLabelField = 2;
// Follows the last value: five attributes take two fields each from 2, which fills 2 to 11.
// Another attribute would have to move this.
constexpr ItemID kRuleField = 12;

constexpr int kLabelIndent = 4;
constexpr int kValueIndent = 8;
constexpr StringView kRule = u"----------------";

/// The job's block names its tray. It leaves the media to that tray's own block where there is one.
bool ShowsAttribute(const DetailViewData& view, const TrayInfoItem& tray, std::size_t attribute)
{
    if (!view.options[attribute])
        return false;
    // A printer tray's heading already names its slot, so only its media gets lines.
    if (tray.index != 0)
        return attribute != kSlotAttribute;
    return attribute == kSlotAttribute || view.scope == TrayScope::BodyOnly || IsAutomaticTray(tray);
}

void AppendBlock(std::vector<ItemID>& items, const DetailViewData& view, const TrayInfoItem& tray)
{
    const ItemID block = tray.index * kBlockSize;
    items.push_back(block + kHeadingField);
    for (ItemID attribute = 0; attribute < kTrayAttributeCount; ++attribute) {
        // An attribute that is left out leaves a gap, and the others keep their ids. For the tray
        // with index 3, attribute 1 has its label at 300 + 2 + 2 = 304 and its value at 305.
        const ItemID label = block + kFirstLabelField + 2 * attribute;
        if (ShowsAttribute(view, tray, attribute))
            items.insert(items.end(), {label, label + 1});
    }
    items.push_back(block + kRuleField);
}

std::optional<String> ChoiceText(const DetailViewData& view, const TrayInfoItem& tray, std::size_t attribute)
{
    return PPDUIOptionKeyToAlias(view.options[attribute].get(), tray.*kTrayAttributes[attribute].choice);
}

} // namespace

std::vector<ItemID> TrayListItems(const DetailViewData& view)
{
    std::vector<ItemID> items;
    // The job's block comes first and is there in either scope, even when no tray is listed.
    AppendBlock(items, view, view.ticketTray);
    for (const TrayInfoItem& tray : view.trays) {
        if (view.scope == TrayScope::AllTrays && tray.enabled)
            AppendBlock(items, view, tray);
    }
    return items;
}

std::optional<String> TrayListText(const DetailViewData& view, ItemID item)
{
    const ItemID block = item / kBlockSize;
    const ItemID field = item % kBlockSize;
    // With two trays, item 301 falls in block 3 and has no text; neither has 250, whose field is
    // 50.
    if (block > view.trays.size() || field < kHeadingField || field > kRuleField)
        return std::nullopt;

    const TrayInfoItem& tray = block == 0 ? view.ticketTray : view.trays[block - 1];
    if (field == kHeadingField)
        return block == 0 ? Localized(u"BodyText", StringTable::Core)
                          : ChoiceText(view, tray, kSlotAttribute);
    // Has to precede the arithmetic below, where field 12 would give attribute 5, one past the
    // table.
    if (field == kRuleField)
        return String(kRule);

    // Field 5 gives (5 - 2) / 2 = 1, the media type, and the remainder of 1 marks it as the value;
    // field 4 is its label.
    const std::size_t attribute = (field - kFirstLabelField) / 2;
    if (const bool isValue = (field - kFirstLabelField) % 2 != 0; isValue)
        return MyCopyCFStringWithIndent(ChoiceText(view, tray, attribute), kValueIndent, false);
    const String label = Localized(kTrayAttributes[attribute].labelKey, StringTable::Core);
    return MyCopyCFStringWithIndent(label, kLabelIndent, true);
}

} // namespace folioset::shared
