#pragma once

#include "platform/foundation/String.h"

namespace platform::ticket_key {

// Session data
inline constexpr StringView kPrintSettingsTicket = u"PMPrintSettingsTicket";
inline constexpr StringView kPageFormatTicket = u"PMPageFormatTicket";
inline constexpr StringView kPpdReference = u"kPMPPDReference";

// Print settings
inline constexpr StringView kPpdDictionary = u"PPDDict";
inline constexpr StringView kPageToPaperMapping = u"com.apple.print.PageToPaperMappingType";
inline constexpr StringView kLayoutNUp = u"com.apple.print.PrintSettings.PMLayoutNUp";
inline constexpr StringView kLayoutRows = u"com.apple.print.PrintSettings.PMLayoutRows";
inline constexpr StringView kLayoutColumns = u"com.apple.print.PrintSettings.PMLayoutColumns";
inline constexpr StringView kLayoutDirection = u"com.apple.print.PrintSettings.PMLayoutDirection";
inline constexpr StringView kBorder = u"com.apple.print.PrintSettings.PMBorder";
inline constexpr StringView kBorderType = u"com.apple.print.PrintSettings.PMBorderType";
inline constexpr StringView kCopies = u"com.apple.print.PrintSettings.PMCopies";
inline constexpr StringView kCopyCollate = u"com.apple.print.PrintSettings.PMCopyCollate";

// Page format
inline constexpr StringView kHorizontalResolution = u"com.apple.print.PageFormat.PMHorizontalRes";
inline constexpr StringView kVerticalResolution = u"com.apple.print.PageFormat.PMVerticalRes";
inline constexpr StringView kOrientation = u"com.apple.print.PageFormat.PMOrientation";

// The paper: the document's in the page format, the destination's in the print settings
inline constexpr StringView kPaperInfoTicket = u"com.apple.print.PaperInfoTicket";
inline constexpr StringView kPaperName = u"com.apple.print.PaperInfo.PMPaperName";
inline constexpr StringView kPpdPaperName = u"com.apple.print.PaperInfo.ppd.PMPaperName";
inline constexpr StringView kUnadjustedPaperRect = u"com.apple.print.PaperInfo.PMUnadjustedPaperRect";
inline constexpr StringView kAdjustedPaperRect = u"com.apple.print.PageFormat.PMAdjustedPaperRect";

} // namespace platform::ticket_key

namespace platform {

// The values of kOrientation.
inline constexpr std::int32_t kPortrait = 1;
inline constexpr std::int32_t kLandscape = 2;
inline constexpr std::int32_t kReversePortrait = 3;
inline constexpr std::int32_t kReverseLandscape = 4;

// The values of kLayoutDirection: along the first row or column, then from one to the next.
inline constexpr std::int32_t kLeftRightTopBottom = 1;
inline constexpr std::int32_t kLeftRightBottomTop = 2;
inline constexpr std::int32_t kRightLeftTopBottom = 3;
inline constexpr std::int32_t kRightLeftBottomTop = 4;
inline constexpr std::int32_t kTopBottomLeftRight = 5;
inline constexpr std::int32_t kTopBottomRightLeft = 6;
inline constexpr std::int32_t kBottomTopLeftRight = 7;
inline constexpr std::int32_t kBottomTopRightLeft = 8;

// The values of kBorderType.
inline constexpr std::int32_t kSingleHairline = 1;
inline constexpr std::int32_t kDoubleHairline = 2;
inline constexpr std::int32_t kSingleThickLine = 3;
inline constexpr std::int32_t kDoubleThickLine = 4;

// The values of kPageToPaperMapping.
inline constexpr std::int32_t kNoPageMapping = 1;
inline constexpr std::int32_t kScaleToFit = 2;

inline constexpr double kPointsPerInch = 72;

constexpr bool isLandscape(std::int32_t orientation)
{
    return orientation == kLandscape || orientation == kReverseLandscape;
}

} // namespace platform
