/*
 * Derives the host's folders from the location of the running binary: /usr/bin/print-dialog gives
 * the prefix /usr.
 */
#include "host/Installation.h"

namespace host {

Installation Installation::at(const std::filesystem::path& prefix)
{
    return {prefix / EXTENSIONS_DIR, prefix / RESOURCES_DIR, prefix / DRIVER_DIR, prefix / SAMPLE_DIR};
}

Installation Installation::ofThisProgram()
{
    return at(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path());
}

} // namespace host
