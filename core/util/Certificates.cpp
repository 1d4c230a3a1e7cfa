#include "core/util/Certificates.h"

#include "core/util/System.h"
#include "platform/foundation/Files.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace core {

namespace {

using platform::Authorization;
using Rights = Authorization::Rights;

constexpr const char* kCertificateTool = "/usr/bin/certtool";
constexpr const char* kCopyTool = "/bin/cp";
constexpr const char* kMoveTool = "/bin/mv";
constexpr const char* kRemoveTool = "/bin/rm";

constexpr const char* kSystemKeychains = "/System/Library/Keychains/";
constexpr const char* kSystemAnchors = "/System/Library/Keychains/X509Anchors";

/// How long the system is given to take the new certificate in.
constexpr std::chrono::seconds kSettlingTime{3};

KeyChainOutcome OutcomeOf(Status status)
{
    return {status, status == platform::kAuthorizationCancelled};
}

/// The tools work on real files, so they are handed what a keychain's fixed path stands for.
std::string RealPath(const std::string& path)
{
    return platform::realPath(platform::fromUtf8(path));
}

std::string FreeBackupName(const std::string& path)
{
    std::string name = path + ".bak";
    for (int number = 1; platform::fileExists(platform::fromUtf8(name)); ++number)
        name = path + ".bak" + std::to_string(number);
    return name;
}

/// Stops at the first failure, so that the system's keychain is never replaced by a bad copy or without a
/// backup.
Status UpdateSystemAnchors(const std::string& certificatePath, const std::string& workingCopy,
                           Authorization& authorization)
{
    const struct {
        const char* tool;
        std::vector<std::string> arguments;
        Rights rights;
    } steps[] = {
        {kCopyTool, {RealPath(kSystemAnchors), RealPath(workingCopy)}, Rights::User},
        {kCertificateTool, {"i", certificatePath, "k=X509Anchors", "d"}, Rights::User},
        {kCopyTool,
         {RealPath(kSystemAnchors), RealPath(FreeBackupName(kSystemAnchors))},
         Rights::Administrator},
        {kMoveTool, {RealPath(workingCopy), RealPath(kSystemKeychains) + "/"}, Rights::Administrator},
    };
    for (const auto& step : steps) {
        if (const Status status = authorization.runTool(step.tool, step.arguments, step.rights)) {
            authorization.runTool(kRemoveTool, {RealPath(workingCopy)}, Rights::User);
            return status;
        }
    }
    return kNoError;
}

KeyChainOutcome InstallDirectly(const std::string& certificatePath, Authorization& authorization)
{
    const Status status =
        authorization.runTool(kCertificateTool, {"i", certificatePath, "k=" + RealPath(kSystemAnchors), "d"},
                              Rights::Administrator);
    if (status == kNoError)
        std::this_thread::sleep_for(kSettlingTime);
    return OutcomeOf(status);
}

} // namespace

KeyChainOutcome entryKeyChain(const std::string& certificatePath)
{
    const Result<std::unique_ptr<Authorization>> authorization = platform::authorize();
    if (!authorization)
        return {authorization.status()};
    const auto install = GetSystemVersion() >= kSystem10_3 ? InstallDirectly : _entryKeyChain102;
    return {kNoError, install(certificatePath, **authorization).cancelled};
}

KeyChainOutcome _entryKeyChain102(const std::string& certificatePath, Authorization& authorization)
{
    const Result<std::string> anchors = _makeUserX509AnchorsPath();
    if (!anchors)
        return {anchors.status()};

    const bool hasOwnAnchors = _IsExistUserX509Anchors(*anchors);
    std::printf("%s %s\n", anchors->c_str(), hasOwnAnchors ? "exists" : "does not exist");
    if (!hasOwnAnchors)
        return OutcomeOf(UpdateSystemAnchors(certificatePath, *anchors, authorization));

    const std::string backup = FreeBackupName(*anchors);
    if (const Status status =
            authorization.runTool(kCopyTool, {RealPath(*anchors), RealPath(backup)}, Rights::User))
        return {status};
    const Status updated = UpdateSystemAnchors(certificatePath, *anchors, authorization);
    const Status restored =
        authorization.runTool(kMoveTool, {RealPath(backup), RealPath(*anchors)}, Rights::User);
    return OutcomeOf(updated != kNoError ? updated : restored);
}

Result<std::string> _makeUserX509AnchorsPath()
{
    const Result<String> preferences = platform::findPreferencesFolder();
    if (!preferences)
        return preferences.failure();
    const String library = preferences->substr(0, preferences->rfind(u'/') + 1);
    return platform::toUtf8(platform::format(u"%sKeychains/X509Anchors", {library}));
}

bool _IsExistUserX509Anchors(const std::string& path)
{
    return platform::fileExists(platform::fromUtf8(path));
}

} // namespace core
