#pragma once

#include "sample/artwork/Sketch.h"

namespace artwork {

using Drawing = std::function<void(Sketch&)>;

/// One file of the driver folder, drawn at the size at which it is shown.
struct Picture {
    QString path;
    QSize size;
    Drawing draw;
};

using Catalogue = std::vector<Picture>;

/// Pict/pv_tif: the layers of the two previews.
void addPreviewLayers(Catalogue&);
/// Icons/pv: the icons of the settings that arrange pages on a sheet.
void addSheetIcons(Catalogue&);
/// Icons/pv: the icons of job handling, image quality and security.
void addJobIcons(Catalogue&);
/// Icons/fl and the hint and warning marks.
void addListIcons(Catalogue&);
/// Pict/dv: the printer, its units and the mark of the version window.
void addDevicePictures(Catalogue&);

inline void addSettingIcon(Catalogue& catalogue, const QString& name, Drawing draw)
{
    catalogue.push_back({"Icons/pv/" + name + ".icns", {32, 32}, std::move(draw)});
}

} // namespace artwork
