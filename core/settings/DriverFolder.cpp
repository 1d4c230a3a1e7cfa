/*
 * Builds the paths of the driver's installed files. The picture, icon and property list paths all
 * extend the root path, so changing it moves them together. Nothing here checks that a path
 * exists.
 */
#include "core/settings/DriverFolder.h"

namespace core {

String PDECoreCopyDriverRootPathString()
{
    return u"/Library/Printers/TREVALOSPREN/761";
}

String PDECoreCopyPictDirectoryPathString()
{
    return PDECoreCopyDriverRootPathString() + u"/Pict";
}

String PDECoreCopyIconDirectoryPathString()
{
    return PDECoreCopyDriverRootPathString() + u"/Icons";
}

String PDECoreCopyPDEPlistPathString()
{
    return PDECoreCopyDriverRootPathString() + u"/Plist/PDECustomize.plist";
}

String PDECoreCopyCSTPlistPathString()
{
    return PDECoreCopyDriverRootPathString() + u"/Plist/PDECustomize.CST.plist";
}

} // namespace core
