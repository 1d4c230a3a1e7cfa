#pragma once

#include "folioset/jobkeys/NumberedEntry.h"

// The items whose words come from the driver's conversion tables.

namespace folioset {

void flSavePaperSourceCoverPage(const NumberedEntry&, StringView tray);
void flSavePaperSourceArgument(const NumberedEntry&, StringView inputSlot);

/// The five items that describe the media in a tray.
void SaveCoverMedia(const NumberedEntry&, StringView tray);
void SaveRowMedia(const NumberedEntry&, StringView printType, StringView inputSlot);

void flSaveStapleCoverPageArgument(const NumberedEntry&);
void flSaveStapleArgument(const NumberedEntry&, StringView printType, StringView staple);
void flSaveHolePunchCoverPageArgument(const NumberedEntry&);
void flSaveHolePunchArgument(const NumberedEntry&, StringView punch);
void flSaveFinishStapling(const NumberedEntry&, StringView finishStapling);

} // namespace folioset
