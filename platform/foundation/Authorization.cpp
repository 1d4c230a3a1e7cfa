/*
 * Runs tools as child processes with the user's own rights, unless another authority has been put
 * in charge. authorize() asks that authority if there is one and otherwise makes the plain kind,
 * which refuses administrator rights before it starts anything.
 */
#include "platform/foundation/Authorization.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

// Not owned: whoever sets it must keep it alive until it is replaced.
Authority* currentAuthority = nullptr;

Status waitForExit(pid_t child)
{
    int outcome = 0;
    // A signal can interrupt the wait while the child still runs, so EINTR means waiting again.
    while (waitpid(child, &outcome, 0) < 0) {
        if (errno != EINTR)
            return kFailed;
    }
    // A child ended by a signal counts as failed, just like a nonzero exit status.
    return WIFEXITED(outcome) && WEXITSTATUS(outcome) == 0 ? kNoError : kFailed;
}

class UserAuthorization final : public Authorization {
public:
    Status runTool(const std::string& tool, const std::vector<std::string>& arguments, Rights rights) override
    {
        if (rights == Rights::Administrator)
            return kAuthorizationDenied;

        // By convention the first argument is the tool itself. The pointers borrow from the
        // caller's strings, which last until the spawn is done.
        std::vector<char*> argv{const_cast<char*>(tool.c_str())};
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);

        pid_t child = 0;
        // posix_spawn returns its error instead of setting errno, and it does not search PATH.
        if (const int error = posix_spawn(&child, tool.c_str(), nullptr, nullptr, argv.data(), environ))
            return error == ENOENT ? kFileNotFound : kFailed;
        return waitForExit(child);
    }
};

} // namespace

Result<std::unique_ptr<Authorization>> authorize()
{
    if (currentAuthority)
        return currentAuthority->authorize();
    return {std::make_unique<UserAuthorization>()};
}

void setAuthority(Authority* authority)
{
    currentAuthority = authority;
}

} // namespace platform
