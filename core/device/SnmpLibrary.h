#pragma once

#include "core/util/Types.h"

// clang-format off
#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
// clang-format on

// net-snmp and the OpenSSL libraries behind it would add 2 MB and 3 ms to every Print dialog, and few dialogs
// ever ask the printer. So it is not linked, but loaded for the first query.

#define SNMP_LIBRARY_FUNCTIONS(FUNCTION)                                                                     \
    FUNCTION(clear_callback)                                                                                 \
    FUNCTION(init_snmp)                                                                                      \
    FUNCTION(netsnmp_config_remember)                                                                        \
    FUNCTION(netsnmp_ds_get_boolean)                                                                         \
    FUNCTION(netsnmp_ds_set_boolean)                                                                         \
    FUNCTION(netsnmp_ds_toggle_boolean)                                                                      \
    FUNCTION(netsnmp_register_loghandler)                                                                    \
    FUNCTION(netsnmp_set_mib_directory)                                                                      \
    FUNCTION(snmp_add_null_var)                                                                              \
    FUNCTION(snmp_close)                                                                                     \
    FUNCTION(snmp_enable_stderrlog)                                                                          \
    FUNCTION(snmp_fix_pdu)                                                                                   \
    FUNCTION(snmp_free_pdu)                                                                                  \
    FUNCTION(snmp_open)                                                                                      \
    FUNCTION(snmp_parse_args)                                                                                \
    FUNCTION(snmp_parse_oid)                                                                                 \
    FUNCTION(snmp_pdu_create)                                                                                \
    FUNCTION(snmp_perror)                                                                                    \
    FUNCTION(snmp_sess_init)                                                                                 \
    FUNCTION(snmp_sess_perror)                                                                               \
    FUNCTION(snmp_synch_response)

namespace core {

/// The library's functions, under their own names.
struct SnmpLibrary {
#define DECLARE(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    SNMP_LIBRARY_FUNCTIONS(DECLARE)
#undef DECLARE
};

/// Loads the library for good, set up to use no configuration, MIB or state file. Null when it is missing.
const SnmpLibrary* LoadSnmpLibrary();
/// Why the library could not be loaded, for the log; none when it could, or before it was first needed.
std::optional<String> SnmpLibraryFailure();

} // namespace core
