// The user's preference file, as a dialog reads it, checks its stamp, and writes it back with its own stamp:
// nothing that was read may be lost on the way.

#include "core/settings/Preferences.h"

#include "tests/fuzz/NotANumber.h"
#include "tests/fuzz/ScratchSession.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace core;
    const PrintSession session = fuzz::scratchDialog().session();
    fuzz::writeInput(test::ScratchPrinter::kPreferences, data, size);

    (void)PDECoreIsUserPListUpdated(session);
    (void)PDECoreSyncUserPListTimeStamp(session);
    const UserPList content = CreateUserPListDictionaryArgument(session);
    if (content.empty())
        return 0;
    if (!WriteUserPlistDictionaryArgument(session, content))
        std::abort();
    const UserPList written = CreateUserPListDictionaryArgument(session);
    if (!fuzz::equalTakingNaNForNaN(written, content))
        std::abort();
    if (PDECoreIsUserPListUpdated(session))
        std::abort();
    return 0;
}
