#pragma once

#include "tests/support/ScratchPrinter.h"

#include <sys/types.h>

namespace test {

/// A real snmpd that plays the sample printer, for as long as this lives.
class Agent {
public:
    /// Object identifiers with a type and a value as snmpd.conf has them, such as "integer 1". They replace
    /// the sample's or are added to them; the empty text leaves the object out.
    using Objects = std::map<std::string, std::string>;

    /// Listens on a free port of the loopback, or at the given host and port. Keeps its files in the
    /// printer's root.
    explicit Agent(const ScratchPrinter&, const Objects& = {}, const std::string& address = {});
    ~Agent();
    Agent(const Agent&) = delete;
    Agent& operator=(const Agent&) = delete;

    /// Host and port.
    const std::string& address() const { return m_address; }
    platform::String uri() const { return platform::fromUtf8("lpd://" + m_address + "/"); }

    /// It keeps its port, and answers no more.
    void goSilent() const;
    int requestCount() const;

private:
    bool start();
    std::string log() const;

    std::filesystem::path m_folder;
    std::string m_address;
    pid_t m_process = 0;
};

} // namespace test
