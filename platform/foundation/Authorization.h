#pragma once

#include "platform/foundation/Status.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr Status kAuthorizationDenied = -60005;
inline constexpr Status kAuthorizationCancelled = -60006;

/// The right to run the system's tools. Destroying it gives up whatever rights it gained.
class Authorization {
public:
    enum class Rights { User, Administrator };

    virtual ~Authorization() = default;
    /// Runs the tool with exactly these arguments, never through a shell, and waits for it.
    virtual Status runTool(const std::string& tool, const std::vector<std::string>& arguments, Rights) = 0;
};

class Authority {
public:
    virtual ~Authority() = default;
    virtual Result<std::unique_ptr<Authorization>> authorize() = 0;
};

/// Asks the current authority. The layer's own never grants administrator rights.
Result<std::unique_ptr<Authorization>> authorize();
/// Puts another authority in charge; null restores the layer's own.
void setAuthority(Authority*);

} // namespace platform
