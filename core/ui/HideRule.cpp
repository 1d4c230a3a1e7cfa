#include "core/ui/HideRule.h"

namespace core {

namespace {

constexpr std::int32_t kEndOfList = 0;

} // namespace

bool IsToBeHidden(const HideDictionary& dictionary, std::int32_t controlID)
{
    const auto entry = dictionary.find(controlID);
    return entry != dictionary.end() && entry->second;
}

void MyCreatePdeControlHideArray(const PDEControlData& record, KeyTable keys, HideDictionary& dictionary)
{
    if (!record.enable)
        record.control.setVisible(false);

    for (const SetupPPDKeyTableEntry& row : keys) {
        if (row.controlID != record.control.id().id)
            continue;
        for (const std::int32_t related : row.related) {
            if (related == kEndOfList)
                break;
            bool& hide = dictionary.try_emplace(related, true).first->second;
            hide = hide && !record.enable;
        }
    }
}

void MySetPdeControlHideArray(PDEControlData& record, const HideDictionary& dictionary)
{
    if (!IsToBeHidden(dictionary, record.control.id().id))
        return;
    record.enable = false;
    record.control.setVisible(false);
}

} // namespace core
