#pragma once

#include "core/util/Types.h"
#include "platform/toolbox/Alert.h"

namespace core {

using platform::AlertItem;
using platform::kAlertCancel;
using platform::kAlertOK;

enum class AlertButtons { OK = 1, OKCancel = 2, OKCancelOther = 3 };

/// An empty button text stands for the toolbox's own.
struct AlertRequest {
    platform::AlertType type = platform::AlertType::Caution;
    String message;
    String explanation;
    AlertButtons buttons = AlertButtons::OK;
    AlertItem defaultButton = kAlertOK;
    String defaultText;
    String cancelText;
    String otherText;
    bool helpButton = false;
};

/// Blocks until the user answers. Meanwhile the session's context knows the alert as its `alertWindow`.
AlertItem MyShowAlertArgument(const AlertRequest&, PrintSession);
/// The same, but the alert cancels itself when it is activated after the preference file changed.
AlertItem MyShowAlertForActEvtArgument(const AlertRequest&, PrintSession);

} // namespace core
