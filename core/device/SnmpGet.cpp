#include "core/device/SnmpGet.h"

#include "core/device/SnmpLibrary.h"
#include "core/settings/Customization.h"

#include <algorithm>
#include <unistd.h>

namespace core {

namespace {

constexpr const char* kOwnOptions = "C:";
constexpr int kDontFixRequests = 0; ///< in the application's part of the library's store
constexpr std::size_t kMaxIdentifiers = 128;
constexpr std::size_t kMaxTextBytes = 255;

using Pdu = std::unique_ptr<netsnmp_pdu, decltype(SnmpLibrary::snmp_free_pdu)>;
using Connection = std::unique_ptr<netsnmp_session, decltype(SnmpLibrary::snmp_close)>;

void optProc(int, char* const*, int option)
{
    for (const char letter : std::string_view(option == 'C' ? optarg : "")) {
        if (letter == 'f')
            LoadSnmpLibrary()->netsnmp_ds_toggle_boolean(NETSNMP_DS_APPLICATION_ID, kDontFixRequests);
    }
}

/// A command line, parsed into the settings of a session and the object identifiers that follow them.
class CommandLine {
public:
    CommandLine(const SnmpLibrary& snmp, std::vector<std::string> arguments)
        : m_arguments(std::move(arguments))
    {
        // The parser writes into the texts: it blanks the community.
        for (std::string& argument : m_arguments)
            m_vector.push_back(argument.data());
        m_vector.push_back(nullptr);

        // It also takes getopt as it finds it, which may be in the middle of somebody's freed argument.
        const int hostIndex = std::exchange(optind, 0);
        static_cast<void>(getopt(1, m_vector.data(), ""));
        m_outcome = snmp.snmp_parse_args(static_cast<int>(m_arguments.size()), m_vector.data(), &m_settings,
                                         kOwnOptions, optProc);
        optind = hostIndex;
    }

    ~CommandLine()
    {
        // Which of these are copies, and left to the caller, differs between the library's versions.
        for (char* text : {m_settings.peername, reinterpret_cast<char*>(m_settings.community)}) {
            if (std::ranges::find(m_vector, text) == m_vector.end())
                std::free(text); // NOLINT(cppcoreguidelines-no-malloc)
        }
    }

    CommandLine(const CommandLine&) = delete;
    CommandLine& operator=(const CommandLine&) = delete;

    bool asksToStop() const { return m_outcome == NETSNMP_PARSE_ARGS_SUCCESS_EXIT; }
    netsnmp_session& settings() { return m_settings; }
    /// Empty when the parse failed.
    std::span<char* const> identifiers() const
    {
        const std::span all(m_vector.data(), m_arguments.size());
        return all.subspan(std::min(static_cast<std::size_t>(m_outcome), all.size()));
    }

private:
    std::vector<std::string> m_arguments;
    std::vector<char*> m_vector;
    netsnmp_session m_settings{};
    int m_outcome = 0; ///< the index of the first identifier, or negative
};

void ApplyTimeouts(netsnmp_session& settings, PrintSession session)
{
    if (settings.retries != SNMP_DEFAULT_RETRIES || settings.timeout != SNMP_DEFAULT_TIMEOUT)
        return;
    settings.retries = std::max(GetSnmpTimeoutCountArgument(session), 0);
    settings.timeout = std::max<long>(GetSnmpTimeoutArgument(session).count(), 0);
}

/// Null when an identifier is malformed; each such one is reported.
Pdu CreateRequest(const SnmpLibrary& snmp, std::span<char* const> identifiers)
{
    Pdu request(snmp.snmp_pdu_create(SNMP_MSG_GET), snmp.snmp_free_pdu);
    bool failed = false;
    for (const char* identifier : identifiers) {
        oid name[MAX_OID_LEN];
        std::size_t length = std::size(name);
        if (snmp.snmp_parse_oid(identifier, name, &length)) {
            snmp.snmp_add_null_var(request.get(), name, length);
        } else {
            snmp.snmp_perror(identifier);
            failed = true;
        }
    }
    if (failed)
        request.reset();
    return request;
}

MibValue TextValue(std::string_view bytes)
{
    return {.text = std::string(bytes.substr(0, std::min(bytes.find('\0'), kMaxTextBytes)))};
}

std::string Dotted(std::span<const oid> identifier)
{
    // Piece by piece: for a literal inserted before a temporary, as in "." + std::to_string(number), gcc 12
    // also follows the path for a literal inside the temporary's own characters, which is never taken, and
    // warns at the link of a copy of 2^63 bytes or more on it.
    std::string text;
    for (const oid number : identifier) {
        if (!text.empty())
            text += '.';
        text += std::to_string(number);
    }
    return text;
}

Result<MibValue> Decode(const netsnmp_variable_list* variable, AsnType type)
{
    if (!variable || variable->type != static_cast<std::int32_t>(type))
        return Failure{kBadArgument};
    const netsnmp_vardata& value = variable->val;
    switch (type) {
    case AsnType::Integer: return MibValue{.integer = static_cast<std::int32_t>(*value.integer)};
    case AsnType::OctetString:
        return TextValue({reinterpret_cast<const char*>(value.string), variable->val_len});
    case AsnType::ObjectIdentifier: return TextValue(Dotted({value.objid, variable->val_len / sizeof(oid)}));
    }
    return Failure{kBadArgument};
}

/// Sends the request, and again without each variable that the agent refuses while any is left.
Result<MibValue> Exchange(const SnmpLibrary& snmp, netsnmp_session& connection, Pdu request, AsnType type)
{
    Status refusal = kQueryRefused;
    while (request) {
        netsnmp_pdu* received = nullptr;
        const int outcome = snmp.snmp_synch_response(&connection, request.release(), &received);
        const Pdu reply(received, snmp.snmp_free_pdu);
        if (outcome == STAT_TIMEOUT)
            return Failure{kNoReply};
        if (outcome != STAT_SUCCESS || !reply) {
            snmp.snmp_sess_perror(kSnmpCommand, &connection);
            return Failure{kPrinterUnreachable};
        }
        if (reply->errstat == SNMP_ERR_NOERROR)
            return Decode(reply->variables, type);

        refusal = reply->errstat == SNMP_ERR_NOSUCHNAME ? kNoSuchName : kQueryRefused;
        if (!snmp.netsnmp_ds_get_boolean(NETSNMP_DS_APPLICATION_ID, kDontFixRequests))
            request = Pdu(snmp.snmp_fix_pdu(reply.get(), SNMP_MSG_GET), snmp.snmp_free_pdu);
    }
    return Failure{refusal};
}

} // namespace

Result<MibValue> PdeSnmpGet(std::vector<std::string> arguments, AsnType type, PrintSession session)
{
    if (arguments.empty())
        return Failure{kBadArgument};
    const SnmpLibrary* snmp = LoadSnmpLibrary();
    if (!snmp)
        return Failure{kNoReply};

    CommandLine line(*snmp, std::move(arguments));
    if (line.asksToStop())
        return MibValue{};
    if (line.identifiers().empty() || line.identifiers().size() > kMaxIdentifiers)
        return Failure{kBadArgument};

    ApplyTimeouts(line.settings(), session);
    const Connection connection(snmp->snmp_open(&line.settings()), snmp->snmp_close);
    if (!connection) {
        snmp->snmp_sess_perror(kSnmpCommand, &line.settings());
        return Failure{kNoReply};
    }
    Pdu request = CreateRequest(*snmp, line.identifiers());
    if (!request)
        return Failure{kQueryRefused};
    return Exchange(*snmp, *connection, std::move(request), type);
}

} // namespace core
