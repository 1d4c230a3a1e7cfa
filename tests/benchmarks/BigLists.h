#pragma once

#include "folioset/PluginContext.h"
#include "tests/support/ScratchPrinter.h"

namespace test {

/// Fills all ten lists, each with that many exception rows of one page and of mixed settings.
void fillBigLists(folioset::FoliosetPluginContext&, int rowCount);
/// Puts such lists into the user's preference file.
void saveBigLists(const ScratchPrinter&, int rowCount);

} // namespace test
