#pragma once

#include "platform/foundation/Status.h"
#include "platform/foundation/Value.h"

namespace platform {

inline constexpr Status kInvalidPrintSession = -30879;

struct Printer {
    String id; ///< the name of its queue
    std::optional<Url> deviceUri;
    std::optional<Url> descriptionFile; ///< its PPD
};

inline constexpr StringView kPpdDescriptionType = u"PMPPDDescriptionType";
std::optional<Url> PMPrinterCopyDescriptionURL(const Printer&, StringView descriptionType);

/// Names the session of one Print dialog. It is a reference: default-made it names none, and once its
/// PrintJob is gone it answers nothing, but still compares equal to its copies only.
class PrintSession {
public:
    PrintSession() = default;

    explicit operator bool() const { return m_id != 0; }
    bool operator==(const PrintSession&) const = default;

    /// Ticket handles are numbers; the parsed PPD is data that holds its address (see TicketKeys.h).
    Result<Value> data(StringView key) const;
    /// The missing value removes the key.
    void setData(StringView key, Value) const;

    std::optional<Printer> currentPrinter() const;

private:
    friend class PrintJob;
    std::uint32_t m_id = 0;
};

} // namespace platform
