/*
 * Turns a plug-in's property-list entry into a CSTHelpTable. LoadRuleTable reads condition rows,
 * token rows and options first and the rules last, because a rule keeps spans into the token rows
 * and options; these must not be resized once a rule exists. Damage is contained rather than
 * reported: arrays are cut at their limits, a bad option is dropped, a bad condition costs its
 * row, and the first bad rule ends the list.
 */
#include "core/constraints/RuleLoader.h"

#include "core/util/Lookups.h"

#include <algorithm>

namespace core {

namespace {

constexpr std::size_t kMaxTokensPerRow = 200;
constexpr std::size_t kMaxOptions = 10;
constexpr std::size_t kMaxRules = 200;
constexpr std::size_t kMaxTextBytes = 63;
constexpr std::size_t kMaxNumberBytes = 31;

/// The first elements of an array; none of anything else.
std::vector<Value> FirstOf(const Value& value, std::size_t limit)
{
    const Array array = value.array().value_or(Array());
    return {array.begin(), std::next(array.begin(), std::ptrdiff_t(std::min(array.size(), limit)))};
}

// A missing text gives nullopt, and so does a word that FindIdentifier does not know, but an empty
// text counts as given and means kNoIdentifier.
std::optional<Identifier> IdentifierAt(const Value& dictionary, StringView key)
{
    const auto name = StringAt(dictionary, key);
    if (!name)
        return std::nullopt;
    return name->empty() ? kNoIdentifier : FindIdentifier(*name, Case::Ignored);
}

std::optional<std::size_t> IndexAt(const Value& dictionary, StringView key, std::size_t count)
{
    const auto index = Int32At(dictionary, key);
    // The sign is tested and std::cmp_greater_equal compares by value, so with a count of 100 the
    // indexes 0 to 99 pass, while -1 and 100 do not.
    if (!index || *index < 0 || std::cmp_greater_equal(*index, count))
        return std::nullopt;
    return *index;
}

std::optional<CSTConditionItem> ReadCondition(const Value& element)
{
    const auto name = StringAt(element, u"FeatureName");
    const auto item = StringAt(element, u"FeatureItem");
    const auto number = Int32At(element, u"FeatureValue");
    const auto operation = IdentifierAt(element, u"wNextOp");
    if (!name || !item || !number || !operation)
        return std::nullopt;
    return CSTConditionItem{TextOrEmpty(*name, kMaxTextBytes), TextOrEmpty(*item, kMaxTextBytes), *number,
                            *operation};
}

bool LacksAText(const Value& element)
{
    return element.dictionary() && (!StringAt(element, u"FeatureName") || !StringAt(element, u"FeatureItem"));
}

/// A malformed condition empties its row. One that lacks a text stays, never to hold, and is the last.
void LoadConditions(CSTHelpTable& table, std::span<const Value> rows)
{
    constexpr std::size_t width = CSTHelpTable::kSlotsPerRow;
    // Each row gets 20 slots however few elements it has, so row 3 starts at slot 60.
    // CSTHelpTable::condition counts on this.
    table.conditionSlots.resize(rows.size() * width);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto slots = std::span(table.conditionSlots).subspan(row * width, width);
        const std::vector<Value> elements = FirstOf(rows[row], width);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            if (LacksAText(elements[i])) {
                // A default condition fills the slot. The return leaves the slots of later rows
                // empty as well, not just the rest of this row.
                slots[i].emplace();
                return;
            }
            slots[i] = ReadCondition(elements[i]);
            if (!slots[i]) {
                // Conditions already read from this row go too; the next row is loaded as usual.
                std::ranges::fill(slots, std::nullopt);
                break;
            }
        }
    }
}

std::vector<std::int32_t> ReadTokenRow(const Value& row)
{
    std::vector<std::int32_t> tokens;
    for (const Value& element : FirstOf(row, kMaxTokensPerRow)) {
        // The first element that is not a string ends the row; the tokens before it are kept.
        const auto word = element.string();
        if (!word)
            break;
        const auto code = FindIdentifier(*word, Case::Ignored);
        // A word that is a known identifier becomes its code; other text is handed to str2num as a
        // number.
        tokens.push_back(code ? *code : str2num(platform::toUtf8(TextOrEmpty(*word, kMaxNumberBytes))));
    }
    // The unset rest of a row reads as condition 0, and more than one of those changes nothing.
    tokens.push_back(0);
    return tokens;
}

std::vector<CSTOptionRecord> ReadOptions(std::span<const Value> elements)
{
    // A missing or empty list gets one default record, so lpOpt 0 still finds something. A list
    // whose elements are all malformed gives none.
    if (elements.empty())
        return {{O_OPE_GOUT, 0}};

    std::vector<CSTOptionRecord> options;
    for (const Value& element : elements) {
        const auto instruction = IdentifierAt(element, u"instruction");
        const auto id = Int32At(element, u"id");
        // Dropped elements leave no gap: lpOpt counts the records that were kept.
        if (instruction && id)
            options.push_back({*instruction, *id});
    }
    return options;
}

std::span<const CSTOptionRecord> OptionsOf(const Value& rule, std::int8_t count, const CSTHelpTable& table)
{
    const auto first = IndexAt(rule, u"lpOpt", table.optionSlots.size());
    if (!first || count <= 0)
        return {};
    const auto rest = std::span(table.optionSlots).subspan(*first);
    // Held to what is there: with 3 records, lpOpt 2 and NumOpt 4 give the last one alone. A bad
    // lpOpt costs the rule its options, not its place.
    return rest.first(std::min(rest.size(), static_cast<std::size_t>(count)));
}

std::optional<CSTRule> ReadRule(const Value& element, const CSTHelpTable& table)
{
    const auto instruction = IdentifierAt(element, u"instruction");
    // The limit is the most rows a table can have; CSTHelpTable::condition gives null for a slot
    // beyond those loaded.
    const auto conditionRow = IndexAt(element, u"lpCondition", CSTHelpTable::kMaxRows);
    const auto conditionCount = Int32At(element, u"NumCondition");
    const auto tokenRow = IndexAt(element, u"lpCondition2nd", CSTHelpTable::kMaxRows);
    const auto step = Int32At(element, u"iStepOfCondition2nd");
    const auto optionCount = Int32At(element, u"NumOpt");
    const auto object = ReadCondition(DictionaryAt(element, u"Object"));
    const auto change = ReadCondition(DictionaryAt(element, u"Change"));
    if (!instruction || !conditionRow || !conditionCount || !tokenRow || !step || !optionCount || !object
        || !change)
        return std::nullopt;

    return CSTRule{.instruction = *instruction,
                   .lpCondition = static_cast<std::int32_t>(*conditionRow),
                   .NumCondition = static_cast<std::int8_t>(*conditionCount),
                   .iStepOfCondition2nd = *step,
                   .tokens = table.tokenRows[*tokenRow],
                   .Object = *object,
                   .Change = *change,
                   .options = OptionsOf(element, static_cast<std::int8_t>(*optionCount), table)};
}

/// The table's token rows and options must be there, for the rules point at them.
Status iCreateCstTableArgument(const Dictionary& entry, CSTHelpTable& table)
{
    const std::vector<Value> elements = FirstOf(entry[u"CST"], kMaxRules);
    for (const Value& element : elements) {
        auto rule = ReadRule(element, table);
        if (!rule)
            break;
        table.ruleSlots.push_back(std::move(*rule));
    }
    // An unreadable first rule is no error here: the table is then made with no rules.
    return elements.empty() ? kBadArgument : kNoError;
}

} // namespace

std::unique_ptr<CSTHelpTable> LoadRuleTable(const Value& entry)
{
    const Dictionary arrays = entry.dictionary().value_or(Dictionary());
    const std::vector<Value> conditionRows = FirstOf(arrays[u"CONDITIONS"], CSTHelpTable::kMaxRows);
    const std::vector<Value> tokenRows = FirstOf(arrays[u"CONDITIONS2ND"], CSTHelpTable::kMaxRows);
    if (conditionRows.empty() || tokenRows.empty())
        return nullptr;

    auto table = std::make_unique<CSTHelpTable>();
    LoadConditions(*table, conditionRows);
    // Stretched to 100 rows, so that any token row index ReadRule accepts exists; a row that the
    // entry lacks has no tokens.
    table->tokenRows.resize(CSTHelpTable::kMaxRows);
    std::ranges::transform(tokenRows, table->tokenRows.begin(), ReadTokenRow);
    table->optionSlots = ReadOptions(FirstOf(arrays[u"OPTION"], kMaxOptions));
    if (iCreateCstTableArgument(arrays, *table) != kNoError)
        return nullptr;
    return table;
}

} // namespace core
