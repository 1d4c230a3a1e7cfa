#include "platform/printing/PrintSession.h"

#include "platform/printing/SessionsPrivate.h"

namespace platform {

namespace {

struct SessionState {
    Printer printer;
    Dictionary data;
    std::map<Ticket::Handle, Ticket> tickets;
};

std::map<std::uint32_t, SessionState>& sessions()
{
    // Never destroyed: a print job may itself be a static.
    static auto* open = new std::map<std::uint32_t, SessionState>;
    return *open;
}

SessionState* findSession(std::uint32_t id)
{
    const auto found = sessions().find(id);
    return found == sessions().end() ? nullptr : &found->second;
}

} // namespace

std::uint32_t openSession(Printer printer)
{
    static std::uint32_t lastID = 0;
    sessions()[++lastID].printer = std::move(printer);
    return lastID;
}

void closeSession(std::uint32_t id)
{
    sessions().erase(id);
}

void publishTicket(std::uint32_t sessionID, StringView key, const Ticket& ticket)
{
    static Ticket::Handle lastHandle = 0;
    SessionState& session = sessions().at(sessionID);
    session.tickets.emplace(++lastHandle, ticket);
    session.data.set(key, lastHandle);
}

std::optional<Ticket> Ticket::fromHandle(Handle handle)
{
    for (const auto& [id, session] : sessions()) {
        if (const auto found = session.tickets.find(handle); found != session.tickets.end())
            return found->second;
    }
    return std::nullopt;
}

std::optional<Url> PMPrinterCopyDescriptionURL(const Printer& printer, StringView descriptionType)
{
    return descriptionType == kPpdDescriptionType ? printer.descriptionFile : std::nullopt;
}

Result<Value> PrintSession::data(StringView key) const
{
    const SessionState* session = findSession(m_id);
    if (!session)
        return Failure{kInvalidPrintSession};
    if (const Value& value = session->data[key])
        return value;
    return Failure{kTicketItemNotFound};
}

void PrintSession::setData(StringView key, Value value) const
{
    if (const SessionState* session = findSession(m_id))
        session->data.set(key, std::move(value));
}

std::optional<Printer> PrintSession::currentPrinter() const
{
    if (const SessionState* session = findSession(m_id))
        return session->printer;
    return std::nullopt;
}

} // namespace platform
