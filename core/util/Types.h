#pragma once

#include "platform/foundation/FourCC.h"
#include "platform/foundation/Status.h"
#include "platform/foundation/Value.h"
#include "platform/printing/PrintSession.h"
#include "platform/toolbox/Window.h"

#include <span>

// The platform's vocabulary, as the extensions speak it. Everything else keeps its `platform::` prefix.

namespace core {

using namespace platform::literals;

using platform::Failure;
using platform::FourCC;
using platform::Result;
using platform::Status;

using platform::kBadArgument;
using platform::kEventNotHandled;
using platform::kFailed;
using platform::kNoError;
using platform::kOutOfMemory;

using platform::Array;
using platform::Dictionary;
using platform::String;
using platform::StringView;
using platform::Value;

using platform::Control;
using platform::ControlID;
using platform::ControlKind;
using platform::Event;
using platform::InstalledHandler;
using platform::PrintSession;
using platform::Window;

/// A text that may be missing, as an argument.
using OptionalText = std::optional<StringView>;

} // namespace core
