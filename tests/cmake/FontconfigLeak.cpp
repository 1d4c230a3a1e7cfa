// Loses a pattern that fontconfig made and asks LeakSanitizer whether it saw the loss, as it must in every
// sanitized program but the fuzz targets, which alone hide fontconfig's losses (cmake/LeakSuppressions.cpp).
// Fails if the loss went unreported.

#include <cstdint>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <sanitizer/lsan_interface.h>

/// Neither the stacks nor the registers are searched, as either might still hold the pattern's address; the
/// global that keeps it holds it in a form that the search does not take for a pointer.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options()
{
    return "use_stacks=0:use_registers=0";
}

namespace {

constexpr std::uintptr_t kMask = ~std::uintptr_t{0};
std::uintptr_t hiddenPattern = 0;

} // namespace

int main()
{
    hiddenPattern = reinterpret_cast<std::uintptr_t>(FcPatternCreate()) ^ kMask;
    const bool reported = __lsan_do_recoverable_leak_check() != 0;
    FcPatternDestroy(reinterpret_cast<FcPattern*>(hiddenPattern ^ kMask));
    if (!reported)
        std::fputs("LeakSanitizer did not report a lost pattern of fontconfig's\n", stderr);
    return reported ? 0 : 1;
}
