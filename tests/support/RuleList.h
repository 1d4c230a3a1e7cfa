#pragma once

#include "platform/foundation/Value.h"

// Writes a plug-in's entry of the rule list from rules that carry their own conditions.

namespace test {

// A condition, or a rule's Object or Change.
platform::Dictionary condition(platform::StringView key, platform::StringView operation,
                               platform::StringView text);
platform::Dictionary condition(platform::StringView key, platform::StringView operation, int number,
                               platform::StringView text = {});
/// An Object or Change that only names a key, and perhaps a choice.
platform::Dictionary naming(platform::StringView key, platform::StringView choice = {});

/// The words of "0 1 IDENT_AND".
platform::Array words(platform::StringView);

/// The entry's options are these, in this order.
enum class RuleOption { GrayOut, Hint1, Hint2, None };

struct Rule {
    platform::StringView instruction = u"M_OPE_VRCHG";
    platform::Array conditions;
    platform::StringView expression = u"0";
    platform::Dictionary object = naming(u"");
    platform::Dictionary change = naming(u"");
    RuleOption option = RuleOption::GrayOut;
};

/// Rules with equal conditions or expressions share a row.
platform::Dictionary ruleListEntry(const std::vector<Rule>&);

} // namespace test
