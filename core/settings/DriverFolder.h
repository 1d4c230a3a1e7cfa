#pragma once

#include "core/util/Types.h"

// Where the printer driver installs its files. The extensions only read them.

namespace core {

String PDECoreCopyDriverRootPathString();
String PDECoreCopyPictDirectoryPathString();
String PDECoreCopyIconDirectoryPathString();
String PDECoreCopyPDEPlistPathString();
String PDECoreCopyCSTPlistPathString();

} // namespace core
