#pragma once

#include "platform/foundation/Status.h"
#include "platform/foundation/Value.h"

namespace platform {

inline constexpr Status kTicketItemNotFound = -9589;
inline constexpr Status kTicketItemMistyped = -30892;

struct PaperRect {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
    bool operator==(const PaperRect&) const = default;
};

/// A shared reference to a set of typed items. A nested ticket is a dictionary among them, a rectangle an
/// array of top, left, bottom and right.
class Ticket {
public:
    using Handle = std::int32_t;

    explicit Ticket(Dictionary items = {});
    /// The ticket that a live print job has published under this handle.
    static std::optional<Ticket> fromHandle(Handle);

    bool contains(StringView key) const;
    Result<Value> item(StringView key) const;
    Result<String> string(StringView key) const;
    Result<std::int32_t> int32(StringView key) const;
    Result<double> real(StringView key) const;
    Result<bool> boolean(StringView key) const;
    Result<PaperRect> rect(StringView key) const;
    Result<Ticket> nested(StringView key) const;

    void set(StringView key, Value) const;
    void setRect(StringView key, const PaperRect&) const;

    /// The PPD keywords and choices that travel with the job; none in a ticket without them.
    std::optional<Dictionary> ppdDictionary() const;
    const Dictionary& items() const { return m_items; }

private:
    Dictionary m_items;
};

} // namespace platform
