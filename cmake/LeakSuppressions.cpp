// Built into every program of the sanitized build, where LeakSanitizer asks for it at exit. A library's copy
// would not do: the runtime's own empty default comes first. The fuzz targets (tests/fuzz) are built with
// one of their own, compiled with FUZZ_TARGET.

// libcups keeps a copy of each "*NickName" line of a PPD and frees only the last one, so that a PPD with two
// of them loses the first copy whenever it is read. Nothing narrower than the parser can be named: libcups
// keeps no frame pointers, so no frame past the parser's can be trusted in a stack that starts in it. This
// hides a PPD that is never closed as well; but each one is owned by a PrintJob, and a lost PrintJob is still
// reported.
//
// fontconfig, which Qt's font database starts for the first window, keeps two blocks of its configuration
// (256 and 32 bytes) where no scan finds them. They are lost once, not for each window, and only a check in
// the middle of a run sees them, as the fuzz targets make one whenever an input seems to leak. fontconfig
// keeps no frame pointers either, so its library is the only name that the stack offers; and since that
// hides every loss through fontconfig, of any size, only the fuzz targets hide it.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:^_ppdOpen$\n"
#ifdef FUZZ_TARGET
           "leak:libfontconfig.so.1\n"
#endif
        ;
}
