/*
 * Runs snmpd as a child process that answers with the sample printer's objects. The constructor
 * writes a configuration, picks an address and calls start until the log shows that the daemon is
 * up. The log also serves to count requests, and the destructor ends the process.
 */
#include "tests/core/device/Agent.h"

#include "platform/foundation/Files.h"

#include <algorithm>
#include <arpa/inet.h>
#include <csignal>
#include <fstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace test {

namespace {

constexpr int kAttempts = 5;

std::string freeAddress()
{
    // The port stays 0, so bind lets the system pick a free one, which getsockname then reads.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), size) == 0
                       && getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size) == 0;
    // Closing gives the port back for snmpd to bind; until then another process can take it, hence
    // the attempts in the constructor.
    close(probe);
    if (!bound)
        throw std::runtime_error("no free port on the loopback");
    return "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

void writeConfiguration(const std::filesystem::path& file, const Agent::Objects& objects)
{
    std::ofstream configuration(file);
    std::ifstream sample(SAMPLE_AGENT);
    for (std::string line; std::getline(sample, line);) {
        const auto isSetHere = [&](const auto& object) {
            // The spaces around the identifier keep it from matching a longer one that starts the
            // same way.
            return line.find(" ." + object.first + " ") != std::string::npos;
        };
        if (std::ranges::none_of(objects, isSetHere))
            configuration << line << '\n';
    }
    configuration << "rocommunity public 192.0.2.1\n";
    for (const auto& [identifier, value] : objects) {
        // An empty value has already removed the sample's line above, and adding none leaves the
        // object unknown.
        if (!value.empty())
            configuration << "override ." << identifier << ' ' << value << '\n';
    }
}

} // namespace

Agent::Agent(const ScratchPrinter& printer, const Objects& objects, const std::string& address)
{
    static int count = 0;
    m_folder = printer.root() / ("agent" + std::to_string(++count));
    std::filesystem::create_directory(m_folder);
    writeConfiguration(m_folder / "agent.conf", objects);

    // Another test may take the free port first.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        m_address = address.empty() ? freeAddress() : address;
        if (start())
            return;
    }
    throw std::runtime_error("snmpd does not start: " + log());
}

Agent::~Agent()
{
    kill(m_process, SIGKILL);
    waitpid(m_process, nullptr, 0);
}

bool Agent::start()
{
    // These strings are made before the fork and outlive it, as the child passes on pointers into
    // them.
    const std::string configuration = m_folder / "agent.conf";
    const std::string logFile = m_folder / "log";
    const std::string endpoint = "udp:" + m_address;
    const std::string state = "SNMP_PERSISTENT_DIR=" + m_folder.string();
    const char* const environment[] = {state.c_str(), "MIBS=", nullptr};

    m_process = fork();
    if (m_process == 0) {
        // Ends snmpd even when the test process dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // "-f" keeps snmpd in the foreground, so m_process is the daemon itself, and "-d" logs the
        // packets that requestCount counts.
        execle(SNMPD, SNMPD, "-f", "-d", "-C", "-c", configuration.c_str(), "-I", "override,vacm_conf", "-Lf",
               logFile.c_str(), endpoint.c_str(), nullptr, environment);
        // Reached when snmpd cannot be run; skips the exit handlers that belong to the test
        // process.
        _exit(EXIT_FAILURE);
    }
    // A result of 0 means the child still runs. If it ends early, this call has also collected it,
    // and the caller may try again.
    while (waitpid(m_process, nullptr, WNOHANG) == 0) {
        if (log().find("NET-SNMP version") != std::string::npos)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void Agent::goSilent() const
{
    // A stopped process keeps its socket, so requests vanish without an error and the sender has
    // to time out.
    kill(m_process, SIGSTOP);
    // Returns once the process has really stopped, so no late answer can follow.
    waitpid(m_process, nullptr, WUNTRACED);
}

std::string Agent::log() const
{
    // The file may not exist yet while start is polling, which counts as an empty log.
    return platform::readRealFile(m_folder / "log").value_or("");
}

int Agent::requestCount() const
{
    const std::string text = log();
    int count = 0;
    for (std::size_t at = 0; (at = text.find("\nReceived ", at + 1)) != std::string::npos;)
        ++count;
    return count;
}

} // namespace test
