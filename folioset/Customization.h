#pragma once

#include "folioset/Keys.h"

// What the list editor and the job keys read from `entry`, the plug-in's entry in the customization.

namespace folioset {

/// The tables from the PPD's choices to the print filter's words.
std::optional<Dictionary> ConversionTables(const Value& entry);

/// Whether a row's stapling is on or off, with the position left to the list. Else it is itself a position.
bool RowsSwitchStapling(const Value& entry);

/// Whether the list editor's control for that key has an "Enable" that is false.
bool IsSwitchedOff(const Value& entry, StringView key);

/// The most exception rows of one list.
int ReadListMax(const Value& entry);

} // namespace folioset
