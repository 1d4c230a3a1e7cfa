#pragma once

#include "tests/support/DialogFixture.h"

// What the targets that read the driver's files share: one scratch copy of the sample printer for the whole
// run, and a dialog on it with the core's own plug-in, started on the sample's files. A target writes its
// input where the product reads that file, and reads it through the session.

namespace fuzz {

/// The dialog on the scratch printer, made and started on the first call.
test::DialogFixture& scratchDialog();
/// Puts an input in place of one of the scratch printer's files. Without the printer's care for a reader that
/// could see half a file, which would cost a sync to disk each time.
void writeInput(platform::StringView path, const std::uint8_t* data, std::size_t size);

} // namespace fuzz
