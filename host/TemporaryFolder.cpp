/*
 * Ties a uniquely named folder in the system's temporary directory to the lifetime of an object.
 */
#include "host/TemporaryFolder.h"

#include "host/Error.h"

#include <cstdlib>
#include <cstring>

namespace host {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "print-dialog.XXXXXX";
    // mkdtemp overwrites the X's in place, so the name is final only after it succeeds.
    if (!mkdtemp(name.data()))
        throw Error(std::string("cannot create a temporary folder: ") + std::strerror(errno));
    m_path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code leftBehind;
    std::filesystem::remove_all(m_path, leftBehind);
}

} // namespace host
