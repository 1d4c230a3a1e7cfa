/*
 * Turns a printer's SNMP answers into the choice of an option. AcquireChoice reads one value for
 * each object identifier of the entry, then tries the entry's items in order: the conditions of an
 * item are judged against these values, and its tokens combine the results. The first item that
 * holds gives its name as the choice. DispEnable adds log lines without changing the result, while
 * LoopBackEnable puts the entry's debug values in place of the answers.
 */
#include "core/device/MibEvaluation.h"

#include "core/constraints/Comparison.h"
#include "core/constraints/Expression.h"
#include "core/device/SnmpLibrary.h"
#include "core/util/System.h"

#include <algorithm>

namespace core {

namespace {

constexpr ComparisonDialect kComparisons{.knowsOrder = false, .knowsEmpty = false, .knowsBits = true};
constexpr ExpressionDialect kPrograms{
    .startsWithFirstCondition = false, .clearsOperand = false, .maxTokens = SIZE_MAX};

constexpr std::string_view kPrinterHeader =
    "Mib Conditions2nd: Get [%@] Option(From printer)---------------\n";
constexpr std::string_view kLoopBackHeader =
    "Mib Conditions2nd: Get [%@] Option(From plist)-----------------\n";
constexpr std::string_view kStepLine = "Mib Conditions2nd:item%2d-%2d.%s [%s/%s] %s\n";
constexpr std::string_view kWinnerLine = "Mib Conditions2nd: (%s) --------------------------\n";
constexpr std::string_view kUnaskableLine = "The printer cannot be asked: %s\n";

struct StepWords {
    String label;
    StringView arrow;
};

StepWords WordsFor(const ExpressionStep& step)
{
    switch (step.token) {
    case IDENT_AND: return {u"AND   ", u"<-"};
    case IDENT_OR: return {u"OR    ", u"<-"};
    case IDENT_PUSH: return {u"PUSH  ", u"<-push"};
    case IDENT_POP: return {u"POP  ", u"<-pop"};
    case IDENT_NOT: return {u"NOT  ", u"<-"};
    // A token that is none of the operators is shown as a number, so token 12 prints as GET 12.
    // The arrow tells whether the step loaded the operand.
    default: return {platform::format(u"GET %2d", {step.token}), step.loadedOperand ? u"->" : u"<-"};
    }
}

void MibLog(std::size_t item, const ExpressionStep& step)
{
    const auto truth = [](bool value) { return StringView(value ? u"True " : u"False"); };
    const StepWords words = WordsFor(step);
    Logging(kStepLine, {static_cast<std::int64_t>(item), static_cast<std::int64_t>(step.position),
                        words.label, truth(step.result), truth(step.operand), words.arrow});
}

/// What stands in for an answer: the number, or the empty text.
MibValue StandIn(AsnType type, std::int32_t number)
{
    // The number counts for integers only; any other type gets the empty text, whatever number was
    // passed.
    return type == AsnType::Integer ? MibValue{.integer = number} : MibValue{.text = ""};
}

std::optional<std::vector<MibValue>> ReadValues(const MibOidTableEntry& entry, const MibQuery& query)
{
    std::vector<MibValue> values;
    // Values keep the order of the identifiers, because a condition names its value by position.
    // In loopback, two integer identifiers with the single debug value 2 give 2 and 0.
    for (const auto& [identifier, type] : entry.OIDs) {
        const Result<MibValue> answer = query(type, identifier);
        const std::size_t number = values.size();
        if (entry.LoopBackEnable)
            values.push_back(
                StandIn(type, number < entry.debugValues.size() ? entry.debugValues[number] : 0));
        else if (answer || answer.status() == kNoSuchName)
            values.push_back(answer.value_or(StandIn(type, 0)));
        else
            return std::nullopt;
    }
    return values;
}

bool ItemHolds(const MibConditionItem& item, std::span<const MibValue> values, const ExpressionTrace& trace)
{
    ConditionResults results;
    // Conditions past kMaxConditions are not judged, which keeps the index within the results.
    for (std::size_t i = 0; i < std::min(item.conditions.size(), kMaxConditions); ++i)
        results[i] = DeviceViewJudgementSingleCondition(item.conditions[i], values);
    return EvaluateExpression(item.tokens, results, kPrograms, trace);
}

} // namespace

bool DeviceViewJudgementSingleCondition(const MibCondition& condition, std::span<const MibValue> values)
{
    // As an unsigned number, -1 becomes the largest possible one, so the single comparison turns
    // away negative entries as well as those past the end.
    const auto number = static_cast<std::size_t>(condition.OID_Entry);
    if (number >= values.size())
        return false;
    const MibValue& value = values[number];
    const CSTConditionItem test{.FeatureItem = condition.textValue,
                                .FeatureValue = condition.integerValue,
                                .wNextOp = condition.Operation};

    // Bit tests work on the integer, even when the condition's type says text.
    const bool testsBits = condition.Operation == IDENT_AND || condition.Operation == IDENT_OR;
    if (testsBits || condition.ValueType == AsnType::Integer)
        return ConditionHolds(test, value.integer, kComparisons);
    // Latin 1 has a character for every byte, so the texts compare as their bytes do.
    const auto text =
        value.text ? platform::decode(*value.text, platform::Encoding::IsoLatin1) : std::nullopt;
    // A value without a text fails the condition, whatever the operation; it is not compared as an
    // empty one.
    return text && ConditionHolds(test, StringView(*text), kComparisons);
}

std::optional<String> AcquireChoice(const MibOidTableEntry& entry, const MibQuery& query)
{
    if (entry.DispEnable)
        Logging(entry.LoopBackEnable ? kLoopBackHeader : kPrinterHeader, {entry.keyword});
    const std::optional<std::vector<MibValue>> values = ReadValues(entry, query);
    if (!values) {
        const std::optional<String> failure = SnmpLibraryFailure();
        if (entry.DispEnable && failure)
            Logging(kUnaskableLine, {*failure});
        // The same empty result comes back when no item holds, so a caller cannot tell the two
        // cases apart.
        return std::nullopt;
    }

    for (std::size_t number = 0; number < entry.items.size(); ++number) {
        const MibConditionItem& item = entry.items[number];
        const ExpressionTrace log = [number](const ExpressionStep& step) { MibLog(number, step); };
        // Without DispEnable the trace is an empty function, and the steps go unlogged.
        if (!ItemHolds(item, *values, entry.DispEnable ? log : nullptr))
            continue;
        if (entry.DispEnable)
            Logging(kWinnerLine, {item.Name});
        // An earlier item hides later ones that would hold too, so the order of the items is part
        // of their meaning.
        return item.Name;
    }
    return std::nullopt;
}

} // namespace core
