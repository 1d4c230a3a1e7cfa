#pragma once

#include "core/settings/Customization.h"

namespace core {

/// The customization's group about the printer itself; docs/device-information.md describes it.
inline std::optional<Dictionary> ReadPrinterInfo()
{
    return MyPListCreateCustomInfoDictionary(u"PrinterInfo");
}

} // namespace core
