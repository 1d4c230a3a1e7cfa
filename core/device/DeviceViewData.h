#pragma once

#include "core/device/DeviceWindow.h"
#include "core/device/MibTable.h"

namespace core {

/// The keywords are noted when the list first draws the option's row.
struct InstallableOptionState {
    bool mismatch = false; ///< the printer has another choice than the PPD
    std::optional<String> keyword;
    std::optional<String> ppdChoice;
    std::optional<String> acquired;
};

enum class VersionDialogType { None = 0, Layout1M = 1, Layout2M = 2 };

/// A dialog's device information window and its version window. Nothing in here outlasts the former.
struct DeviceViewData {
    PrintSession session;
    DeviceWindow information;
    DeviceWindow version;
    bool returnPressed = false; ///< in the Print dialog, since the window opened

    // From the customization
    std::optional<Dictionary> printerInfo;
    std::optional<Dictionary> main;
    bool acquireEnabled = true;
    bool advancedSetting = false;
    VersionDialogType versionDialogType = VersionDialogType::None;

    String pictureFolder;
    std::vector<platform::Url> pictureList; ///< in drawing order

    // The PPD's installable options, in its order
    std::vector<String> optionKeys;
    std::vector<InstallableOptionState> optionStates;
    MibOidTable mibTable;
};

/// The controls of the device information window.
namespace device {

inline constexpr std::int32_t kPrinterName = 5000;
inline constexpr std::int32_t kOptionList = 5003;
inline constexpr std::int32_t kVersionButton = 5008;
inline constexpr std::int32_t kRefreshButton = 5010;
inline constexpr std::int32_t kMessageText = 5021;
inline constexpr std::int32_t kMessageIcon = 5022;
inline constexpr std::int32_t kInputTrayGroup = 5030;
inline constexpr std::int32_t kInputTray = 5031;
inline constexpr std::int32_t kOutputTrayGroup = 5040;
inline constexpr std::int32_t kOutputTray = 5041;
inline constexpr std::int32_t kPicture = 5054;

} // namespace device
} // namespace core
