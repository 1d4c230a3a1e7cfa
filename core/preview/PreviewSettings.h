#pragma once

#include "core/ppd/FeatureCodes.h"
#include "core/ppd/TicketItems.h"

namespace core {

/// All that the previews' layers and icons are chosen by, in the numbers of core/ppd/Features.h.
struct PreviewSettings {
    bool nupOK = false;    ///< the pages per sheet were read, or are 1
    bool layoutOK = false; ///< their direction was read
    bool booklet = false;
    bool poster = false;
    bool posterBorder = false;
    bool combination = false;
    bool borderOK = false; ///< the pages have borders of a known type
    bool duplex = false;
    bool punch = false;
    bool staple = false;
    bool copiesOK = false;
    bool blankPage = false; ///< the sheet stays unprinted; never so for a whole job

    std::int32_t selectColor = kColor;
    std::int32_t originalImageType = 0;
    std::int32_t orientation = kPortrait;
    std::int32_t bookletType = 0;
    std::int32_t posterType = 0;
    std::int32_t combinationType = 0;
    std::int32_t pagesPerSheet = 1;
    std::int32_t layoutDirection = 0;
    std::int32_t duplexType = 0;
    std::int32_t borderType = 0;
    std::int32_t bindPosition = 0;
    std::int32_t punchOption = 0;
    std::int32_t stapleOption = 0;
    std::int32_t copies = 0;
    std::int32_t outputMethod = 0;
    std::int32_t fold = 0;
    std::int32_t authentication = kNoFeature;
    std::int32_t accountTrack = kNoFeature;
    std::int32_t copyProtect = kNoFeature;
    std::int32_t copySecurityMode = kNoFeature;
    bool watermark = false;
    bool form = false;

    // The features that compete for the two setting icons.
    bool combinationOffered = false;
    bool foldOffered = false;
    bool watermarkOffered = false;
    bool formOffered = false;

    bool monochrome() const { return selectColor >= kNoColor; }
};

/// Reads what both previews need. An orientation or a copy count that cannot be read stays as it was.
void ReadSheetSettings(PreviewSettings&, PrintSession);
/// Reads the rest: the image type and the security features.
void ReadIconSettings(PreviewSettings&, PrintSession);

} // namespace core
