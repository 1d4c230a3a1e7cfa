#include "platform/printing/NetService.h"

#include <QDeadlineTimer>
#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-common/simple-watch.h>

#include <bit>
#include <future>
#include <memory>
#include <thread>

namespace platform {

namespace {

struct Resolution {
    bool ended = false;
    std::optional<Ipv4Address> address;
};

void noteOutcome(AvahiServiceResolver*, AvahiIfIndex, AvahiProtocol, AvahiResolverEvent event, const char*,
                 const char*, const char*, const char*, const AvahiAddress* address, std::uint16_t,
                 AvahiStringList*, AvahiLookupResultFlags, void* userData)
{
    Resolution& resolution = *static_cast<Resolution*>(userData);
    resolution.ended = true;
    if (event == AVAHI_RESOLVER_FOUND && address && address->proto == AVAHI_PROTO_INET)
        resolution.address = std::bit_cast<Ipv4Address>(address->data.ipv4.address);
}

std::optional<Ipv4Address> askDaemon(const NetService& service, QDeadlineTimer deadline)
{
    Resolution resolution;
    const std::unique_ptr<AvahiSimplePoll, decltype(&avahi_simple_poll_free)> poll(avahi_simple_poll_new(),
                                                                                   avahi_simple_poll_free);
    if (!poll)
        return std::nullopt;
    const std::unique_ptr<AvahiClient, decltype(&avahi_client_free)> client(
        avahi_client_new(avahi_simple_poll_get(poll.get()), {}, nullptr, nullptr, nullptr),
        avahi_client_free);
    if (!client)
        return std::nullopt;

    // The resolver goes with its client. It asks over IPv4 alone: else it would stay with the protocol that
    // answers first, and over IPv6 a host need not tell its IPv4 address.
    bool waiting = avahi_service_resolver_new(client.get(), AVAHI_IF_UNSPEC, AVAHI_PROTO_INET,
                                              toUtf8(service.name).c_str(), toUtf8(service.type).c_str(),
                                              toUtf8(service.domain).c_str(), AVAHI_PROTO_INET,
                                              AVAHI_LOOKUP_NO_TXT, noteOutcome, &resolution);
    while (waiting && !resolution.ended && !deadline.hasExpired())
        waiting = avahi_simple_poll_iterate(poll.get(), static_cast<int>(deadline.remainingTime())) == 0;
    return resolution.address;
}

} // namespace

std::optional<Ipv4Address> resolveService(const NetService& service, std::chrono::milliseconds timeout)
{
    if (timeout.count() <= 0)
        return std::nullopt;

    // The library's calls to a daemon that hangs block for 25 seconds, whatever the time-out. So they are
    // made on a thread that shares nothing and can be left behind.
    std::packaged_task asking(
        [service, deadline = QDeadlineTimer(timeout)] { return askDaemon(service, deadline); });
    std::future<std::optional<Ipv4Address>> answer = asking.get_future();
    std::thread thread(std::move(asking));
    if (answer.wait_for(timeout) != std::future_status::ready) {
        thread.detach();
        return std::nullopt;
    }
    thread.join();
    return answer.get();
}

} // namespace platform
