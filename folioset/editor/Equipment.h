#pragma once

#include "folioset/Keys.h"
#include "platform/printing/Ppd.h"

namespace folioset::editor {

/// Which of a list's two options the printer can act on.
struct Equipment {
    bool punch = true;
    bool staple = true;
};

/// `customization` is the plug-in's entry, which says what units count.
Equipment FindEquipment(const Value& customization, ppd_file_t*);

} // namespace folioset::editor
