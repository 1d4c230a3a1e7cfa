/*
 * Reads single values from a queue's printer over SNMP by running kSnmpCommand through PdeSnmpGet.
 * Callers with a context come in through PDECoreGetMibValue, which fills the context's connection
 * type and address when either is missing and hands the address to GetMibValueIPv4. Callers
 * without one use GetMibValueGeneral, which looks the address up for the one query. The model
 * check builds on the context path, so it fills and clears the same remembered address.
 */
#include "core/device/MibQueries.h"

#include "core/device/PrinterInfo.h"
#include "core/plugin/Context.h"
#include "core/ppd/Session.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr StringView kCommunityKey = u"Community";
constexpr StringView kModelCheckKey = u"ModelCheck";
constexpr const char16_t* kDefaultCommunity = u"public";
constexpr std::string_view kDeviceDescription = "1.3.6.1.2.1.25.3.2.1.3.1";

/// Without it the library would take the host of "unix:161" or "tcp:161" for a transport.
constexpr const char* kTransport = "udp:";

std::string ReadCommunity()
{
    return platform::toUtf8(StringAt(ReadPrinterInfo(), kCommunityKey).value_or(kDefaultCommunity));
}

} // namespace

Result<MibValue> GetMibValueGeneral(PrintSession session, AsnType type, std::string_view identifier)
{
    return GetMibValueIPv4(session, type, identifier,
                           CopyIPAddressLpdOrBonjour(session, GetConnectionType(session)));
}

Result<MibValue> GetMibValueIPv4(PrintSession session, AsnType type, std::string_view identifier,
                                 OptionalText address)
{
    if (!session)
        return Failure{platform::kInvalidPrintSession};
    const std::optional<std::string> agent = address ? CheckedAgentAddress(*address) : std::nullopt;
    // A missing address and one that CheckedAgentAddress refuses end alike, with a status that
    // makes PDECoreGetMibValue forget the address.
    if (!agent)
        return Failure{kPrinterUnreachable};
    // The parser would obey it as an option.
    if (identifier.starts_with('-'))
        return Failure{kQueryRefused};
    return PdeSnmpGet(
        {kSnmpCommand, "-Os", "-c", ReadCommunity(), "-v", "1", kTransport + *agent, std::string(identifier)},
        type, session);
}

void PDECoreSetIPAddress(PDECoreContext& context, OptionalText address)
{
    context.printerAddress = std::optional<String>(address);
}

Result<MibValue> PDECoreGetMibValue(PDECoreContext& context, AsnType type, std::string_view identifier)
{
    const PrintSession session = context.session;
    if (context.connectionType == ConnectionType::Unknown || !context.printerAddress) {
        context.connectionType = GetConnectionType(session);
        PDECoreSetIPAddress(context, CopyIPAddressLpdOrBonjour(session, context.connectionType));
    }

    Result<MibValue> value = context.printerAddress
                                 ? GetMibValueIPv4(session, type, identifier, context.printerAddress)
                                 : GetMibValueGeneral(session, type, identifier);
    // After these two the next query looks for the printer anew, so a changed address is picked
    // up. Other failures keep the address.
    if (value.status() == kNoReply || value.status() == kPrinterUnreachable) {
        context.connectionType = ConnectionType::Unknown;
        PDECoreSetIPAddress(context, std::nullopt);
    }
    return value;
}

bool PDECoreCheckMibPrinterModel(PDECoreContext& context)
{
    // Read once per context; later checks use the kept answer.
    if (!context.modelCheck.has_value())
        context.modelCheck = BooleanAt(ReadPrinterInfo(), kModelCheckKey).value_or(false);
    const PPDReference ppd = GetPPDReference(context.session);
    if (!*context.modelCheck || !ppd)
        return true;
    // A failed query counts as another model, and so does a PPD without a model name. The texts
    // must match exactly.
    const Result<MibValue> model = PDECoreGetMibValue(context, AsnType::OctetString, kDeviceDescription);
    return model && ppd->modelname && model->text == ppd->modelname;
}

} // namespace core
