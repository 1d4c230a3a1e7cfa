#pragma once

#include "platform/toolbox/Control.h"

namespace host {

/// Reads one line of a scenario from left to right. What is missing or malformed throws Error.
class Words {
public:
    explicit Words(std::string_view line);

    /// Whether nothing is left but a comment.
    bool atEnd() const { return m_rest.empty() || m_rest.starts_with('#'); }
    void expectEnd() const;

    /// Takes the words when the line goes on with them.
    bool take(std::string_view words);
    /// The next word; `what` names it for the message that it is missing.
    std::string_view word(std::string_view what);
    std::int32_t number(std::string_view what);
    /// A signature and an id.
    platform::ControlID controlID();
    /// All that is left, which may be nothing.
    std::string_view rest();

private:
    std::string_view m_rest;
};

std::string_view trimmed(std::string_view);
std::string inQuotes(std::string_view);

} // namespace host
