#pragma once

#include "core/constraints/PpdConstraints.h"
#include "core/constraints/RuleTable.h"
#include "core/device/DeviceViewData.h"
#include "core/device/PrinterAddress.h"
#include "core/plugin/Accessors.h"
#include "core/plugin/PluginVTable.h"
#include "core/preview/PaperView.h"

namespace core {

/// The values of the frame's view switch.
inline constexpr std::int32_t kViewPreview = 1;
inline constexpr std::int32_t kViewDetails = 2;

enum class LastInput { None, Key, Click };

/// The core's record of one open Print dialog, from Prologue to Terminate.
struct PDECoreContext {
    const PDEPluginVTable* ops = nullptr;
    Window window;
    Control pane;
    PrintSession session;
    Control defaultButton;
    Control cancelButton;
    InstalledHandler defaultButtonHandler;
    InstalledHandler cancelButtonHandler;
    InstalledHandler windowHandler;

    StringView pluginName;
    std::shared_ptr<String> title; ///< shared with the printing system
    OptionalText modelKey;
    std::optional<String> queueID;

    Control frame;
    Control viewSwitch;
    Control previewGroup;
    Control detailGroup;
    Control pluginPane;
    Control deviceButton;
    Control resetButton;
    Control hintIcon;
    Control hintText;
    std::vector<InstalledHandler> frameHandlers;
    std::int32_t viewState = kViewPreview;
    PaperViewData paperView;
    DeviceViewData deviceView;

    UIConstraintsPPD uiConstraints;
    UIConstrainstPPDList paneConstraintLists;
    std::unique_ptr<CSTHelpTable> cstHelpTable;

    std::optional<Array> encryptTargetKeys;
    std::int32_t encryptionType = 0;
    std::int32_t encryptionKeyID = 0;
    std::int32_t encryptionModelID = 0;

    bool initialized = false;
    bool embedded = false;
    bool open = false;
    bool printed = false;      ///< Print or Preview was chosen and not refused
    bool presetCustom = false; ///< the ticket carries the custom-preset mark
    bool cleaned = false;      ///< the settings of removed queues were dropped

    // What the last key or click was, and what it was aimed at.
    LastInput lastInput = LastInput::None;
    bool defaultButtonAimed = false;
    bool otherButtonAimed = false;

    // How the printer was reached, for as long as it answers.
    ConnectionType connectionType = ConnectionType::Unknown;
    std::optional<String> printerAddress;
    std::optional<bool> modelCheck; ///< none until the customization was read

    Window alertWindow;
    // The preference files' time stamps as this dialog last read or wrote them.
    std::uint32_t userPListStamp = 0;
    std::uint32_t adminPListStamp = 0;

    std::unique_ptr<Record> pluginContext;

    std::size_t paneConstraintCount() const { return paneConstraintLists.size(); }
};

/// A context in the first free slot; null when all are taken.
PDECoreContext* PDECoreCreateContext(StringView pluginName, const PDEPluginVTable&);
/// Closes the device windows, releases the plug-in's context, then this one, and frees its slot.
void PDECoreReleaseContext(PDECoreContext&);
void PDECoreReleaseContextArgument(PrintSession);

/// Calls one of the plug-in's operations. An empty slot succeeds, and so does every slot of a plug-in that
/// takes no part in the dialog.
template <typename Operation, typename... Arguments>
Status CallPlugin(PDECoreContext& context, Operation PDEPluginVTable::*slot, const Arguments&... arguments)
{
    return context.initialized ? CallSlot(context.ops->*slot, *context.pluginContext, arguments...)
                               : kNoError;
}

} // namespace core
