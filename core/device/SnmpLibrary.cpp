#include "core/device/SnmpLibrary.h"

#include <clocale>
#include <dlfcn.h>

namespace core {

namespace {

constexpr int kSwitchesAgainstFiles[] = {
    NETSNMP_DS_LIB_DONT_READ_CONFIGS,       NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES,
    NETSNMP_DS_LIB_DONT_PERSIST_STATE,      NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD,
    NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE,
};

std::optional<String>& LoadFailure()
{
    static std::optional<String> reason;
    return reason;
}

template <typename Function>
bool Find(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

/// The argument parser would start the library by itself, with all of the machine's files.
void Start(const SnmpLibrary& snmp)
{
    for (const int which : kSwitchesAgainstFiles)
        snmp.netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, which, 1);
    snmp.netsnmp_set_mib_directory("");
    char noMibs[] = "mibs :";
    snmp.netsnmp_config_remember(noMibs);
    // MIBs that the environment names are missed in silence.
    snmp.netsnmp_register_loghandler(NETSNMP_LOGHANDLER_NONE, LOG_DEBUG);

    // The first session registers the transports, and with them a start-up step of TLS that creates folders.
    netsnmp_session first;
    snmp.snmp_sess_init(&first);
    snmp.clear_callback();

    const std::string hostLocale = std::setlocale(LC_CTYPE, nullptr);
    snmp.init_snmp(NETSNMP_APPLICATION_CONFIG_TYPE);
    std::setlocale(LC_CTYPE, hostLocale.c_str());

    snmp.snmp_enable_stderrlog();
}

std::optional<SnmpLibrary> Load()
{
    SnmpLibrary snmp;
    void* const library = dlopen(NETSNMP_SONAME, RTLD_NOW);
#define AND_FIND(name) &&Find(library, #name, snmp.name) // NOLINT(bugprone-macro-parentheses)
    const bool complete = library SNMP_LIBRARY_FUNCTIONS(AND_FIND);
#undef AND_FIND
    if (!complete) {
        LoadFailure() = platform::fromUtf8(dlerror());
        return std::nullopt;
    }
    // The library's state belongs to the process, so the other bundle may have started it.
    if (!snmp.netsnmp_ds_get_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_HAVE_READ_CONFIG))
        Start(snmp);
    return snmp;
}

} // namespace

const SnmpLibrary* LoadSnmpLibrary()
{
    static const std::optional<SnmpLibrary> snmp = Load();
    return snmp ? &*snmp : nullptr;
}

std::optional<String> SnmpLibraryFailure()
{
    return LoadFailure();
}

} // namespace core
