#include "folioset/editor/Equipment.h"

#include "core/ppd/PpdLookups.h"
#include "folioset/Customization.h"

namespace folioset::editor {

namespace {

/// The default choice of an installable option; empty when the PPD has no such option.
std::string_view GetPpdOption(ppd_file_t* ppd, std::string_view keyword)
{
    for (const ppd_option_t& option : InstallableOptions(ppd)) {
        if (option.keyword == keyword)
            return option.defchoice;
    }
    return {};
}

} // namespace

Equipment FindEquipment(const Value& customization, ppd_file_t* ppd)
{
    const auto has = [ppd](std::string_view unit) { return GetPpdOption(ppd, unit) != "None"; };
    if (ConversionTables(customization) && RowsSwitchStapling(customization))
        return {.punch = has("MultiFolder"), .staple = has("Finisher")};
    return {.punch = has("VQPunchUnit")};
}

} // namespace folioset::editor
