#pragma once

#include "core/util/Types.h"

namespace core {

/// The row of the supported model that a PPD's manufacturer and model name spell exactly.
std::optional<std::size_t> MyPPDModelIsSupported(const char* manufacturer, const char* modelName);

StringView MyPPDModelGetJobTicketKey(std::size_t row);
std::int32_t MyPPDModelGetEncryptionType(std::size_t row);
std::int32_t MyPPDModelGetEncryptionKeyID(std::size_t row);
std::int32_t MyPPDModelGetEncryptionModelID(std::size_t row);

} // namespace core
