#pragma once

#include "core/util/Types.h"

// The stored form of an edit field's value: upper-case hexadecimal, enciphered first when the customization
// names its key as a target. Every failure gives the empty text.

namespace core {

std::optional<String> MyCFStringCreateCopyWithEncodeArgument(StringView key, OptionalText value,
                                                             OptionalText adminKeyText, PrintSession);
String MyCFStringCreateCopyWithDecodeArgument(StringView key, StringView stored, OptionalText adminKeyText,
                                              PrintSession);

/// The key text that an administrator has put into the machine-wide preference file.
std::optional<String> MyCopyCustomEncryptionKeyArgument(PrintSession);
/// Decodes with that key text, if there is one.
String MyCreateCopyKeyValueArgument(StringView key, StringView stored, PrintSession);

/// Stores the value as it is, or encoded and, when that is long, also in numbered pieces.
void MyTicketSetKeyValueArgument(const Dictionary&, StringView key, StringView value, bool encode,
                                 PrintSession);

} // namespace core
