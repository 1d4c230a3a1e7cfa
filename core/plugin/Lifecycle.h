#pragma once

#include "core/plugin/Context.h"
#include "platform/printing/DialogExtension.h"

// The steps of one Print dialog, as the printing system and the dialog's events call for them.

namespace core {

struct SummaryText {
    Array titles;
    Array values;
};

Status PDECoreOnPrologue(PDECoreContext&, platform::PaneDescription&);
/// kExtensionTakesNoPart unless the model is supported and the customization enables the plug-in.
Status PDECoreOnInitialize(PDECoreContext&, const Control& pane, PrintSession);
/// May be repeated without a Close in between.
Status PDECoreOnOpen(PDECoreContext&);
Status PDECoreOnClose(PDECoreContext&);
Result<SummaryText> PDECoreOnGetSummaryText(PDECoreContext&);
/// Asks the plug-in whether Print or Preview may go ahead, and may block in its alert. A refusal gives
/// kBadArgument and is told to every extension of the dialog.
Status PDECoreOnOK(PDECoreContext&);
Status PDECoreReset(PDECoreContext&);
Status PDECoreOnTerminate(PDECoreContext&);

} // namespace core
