#pragma once

#include "folioset/PluginContext.h"

namespace test {

/// Fills all ten lists, each with that many exception rows of one page and of mixed settings.
void fillBigLists(folioset::FoliosetPluginContext&, int rowCount);

} // namespace test
