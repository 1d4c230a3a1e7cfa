#pragma once

#include "platform/foundation/FourCC.h"
#include "platform/foundation/PlugIn.h"
#include "platform/printing/PrintSession.h"
#include "platform/toolbox/Control.h"

// The interface between the printing system and a print dialog extension. No exception crosses it.

namespace platform {

/// The plug-in type that an extension lists under "CFPlugInTypes" in its Info.plist.
inline constexpr StringView kDialogExtensionTypeID = u"5C1E7B52-3D0A-4F6B-9A44-7E2D81C0F761";
inline constexpr StringView kDialogExtensionInterfaceID = u"A996FD7E-B738-11D3-8519-0050E4603277";

/// The extension takes no part in this dialog.
inline constexpr Status kExtensionTakesNoPart = -9530;

/// The signature of the Print dialog's own controls.
inline constexpr FourCC kPrintDialogSignature = "pdlg"_cc;

struct ExtensionAPIVersion {
    std::uint32_t buildMajor = 0;
    std::uint32_t buildMinor = 0;
    std::uint32_t baseMajor = 0;
    std::uint32_t baseMinor = 0;
};

/// What an extension tells about its pane before it is initialized.
struct PaneDescription {
    FourCC creator = 0;
    String kind;
    std::shared_ptr<const String> title; ///< stays the extension's, which may still change its text
    std::uint32_t maxWidth = 0;
    std::uint32_t maxHeight = 0;
};

/// The extension's record of one dialog; only the extension knows what it is.
using ExtensionContext = void*;
/// The printing system's record of an extension; only the printing system knows what it is.
using ExtensionReference = void*;

struct DialogExtension;

struct DialogExtensionVTable {
    Status (*Retain)(DialogExtension*);
    Status (*Release)(DialogExtension**);
    Status (*GetAPIVersion)(DialogExtension*, ExtensionAPIVersion&);
    Status (*Prologue)(ExtensionContext&, PaneDescription&);
    Status (*Initialize)(ExtensionContext, std::uint32_t& flags, ExtensionReference, const Control& pane,
                         PrintSession);
    /// 1 restores the extension from the ticket; any other value saves the extension into it.
    Status (*Sync)(ExtensionContext, PrintSession, std::uint8_t reinitialize);
    Status (*GetSummaryText)(ExtensionContext, std::optional<Array>& titles, std::optional<Array>& values);
    Status (*Open)(ExtensionContext);
    Status (*Close)(ExtensionContext);
    Status (*Terminate)(ExtensionContext, Status);
};

struct DialogExtension {
    const DialogExtensionVTable* table;
};

} // namespace platform
