#pragma once

#include "core/util/Types.h"
#include "platform/foundation/Authorization.h"

// Installing a certificate into the system's anchor keychain, with the system's own tools.

namespace core {

struct KeyChainOutcome {
    Status status = kNoError;
    bool cancelled = false; ///< the user would not authorize it
};

/// The status is that of obtaining an authorization. Blocks while the tools run. The certificate's path goes
/// to the tool as it is; the keychains are named by fixed paths, and the tools get the real files behind
/// them.
KeyChainOutcome entryKeyChain(const std::string& certificatePath);
/// Before 10.3 the certificate tool changes only the user's keychains, so the system's takes a detour through
/// the user's folder. The status is that of the first step that failed.
KeyChainOutcome _entryKeyChain102(const std::string& certificatePath, platform::Authorization&);

Result<std::string> _makeUserX509AnchorsPath();
bool _IsExistUserX509Anchors(const std::string& path);

} // namespace core
