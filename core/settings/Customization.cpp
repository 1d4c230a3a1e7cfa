/*
 * Looks up values in the customization property list by key path and turns them into typed
 * results. Shared groups, such as the timeouts and custom papers, are read from the top of the
 * list, while a plug-in's own groups go through EntryNameOf, which needs the session's context. A
 * missing timeout or retry count falls back to a constant below; a missing paper group or text
 * rule is reported as a Failure instead.
 */
#include "core/settings/Customization.h"

#include "core/plugin/Context.h"
#include "core/settings/DriverFolder.h"
#include "core/settings/PropertyListFiles.h"
#include "core/text/TextInfo.h"
#include "core/util/Lookups.h"
#include "core/util/Numbers.h"

namespace core {

namespace {

using namespace std::chrono_literals;

constexpr StringView kTimeoutGroup = u"Timeout";
constexpr StringView kSnmpKey = u"SNMP";
constexpr StringView kBonjourKey = u"Bonjour";
constexpr StringView kCustomPaperGroup = u"CustomPaper";

constexpr std::int32_t kDefaultSnmpRetries = 3;
constexpr std::chrono::milliseconds kDefaultSnmpTimeout = 250ms;
constexpr std::chrono::milliseconds kDefaultBonjourTimeout = 1s;

// Without a session the list is not read at all, and the callers end up with their defaults.
std::optional<Dictionary> TimeoutsOf(StringView service, PrintSession session)
{
    return session ? MyPListCreateCustomInfoValue({kTimeoutGroup, service}).dictionary() : std::nullopt;
}

// None when the number is absent or of another type. The default is left to the caller, because
// SNMP and Bonjour have different ones.
std::optional<std::chrono::milliseconds> TimeoutOf(StringView service, PrintSession session)
{
    const Value time =
        CFDictionaryGetValueWithType(TimeoutsOf(service, session), u"MilliSecond", TypeCode::Number);
    if (!time)
        return std::nullopt;
    return std::chrono::milliseconds(Saturated(*time.integer()));
}

// The limits lie in the group under the paper's own name. An entry without a name or without such
// a dictionary is still returned, its numbers then parsed from empty text.
CustomPaperEntry ReadCustomPaper(const Dictionary& group, const std::optional<String>& name)
{
    const std::optional<Dictionary> limits = name ? DictionaryAt(group, *name) : std::nullopt;
    // The limits are stored as text, not as numbers, hence the parsing.
    const auto number = [&](StringView key) {
        return platform::leadingInteger(StringAt(limits, key).value_or(u""));
    };
    return {
        .name = name,
        .MaxHeight = number(u"MaxHeight"),
        .MinHeight = number(u"MinHeight"),
        .MaxWidth = number(u"MaxWidth"),
        .MinWidth = number(u"MinWidth"),
        .Priority = static_cast<std::int16_t>(number(u"Priority")),
    };
}

/// The name of the session's plug-in entry; none until Initialize has found a supported model.
std::optional<StringView> EntryNameOf(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context || !context->modelKey)
        return std::nullopt;
    return context->pluginName;
}

} // namespace

std::optional<Dictionary> MyPListCreateRootDictionary()
{
    return MyPListCreateFromPathString(PDECoreCopyPDEPlistPathString()).dictionary();
}

Value MyPListCreateCustomInfoValue(std::initializer_list<StringView> keys)
{
    return MyPListCreateFromPathString(PDECoreCopyPDEPlistPathString(), keys);
}

std::optional<Dictionary> MyPListCreateCustomInfoDictionary(StringView key)
{
    return MyPListCreateCustomInfoValue({key}).dictionary();
}

// The plug-in's name serves as the top-level key, so without a name nothing is read.
std::optional<EntryPList> MyEntryPListCreateCustomDictionaryArgument(PrintSession session)
{
    const std::optional<StringView> entry = EntryNameOf(session);
    return entry ? MyPListCreateCustomInfoDictionary(*entry) : std::nullopt;
}

std::optional<Dictionary> MyEntryPListCreateCustomGroupArgument(PrintSession session, StringView group)
{
    const std::optional<StringView> entry = EntryNameOf(session);
    return entry ? MyPListCreateCustomInfoValue({*entry, group}).dictionary() : std::nullopt;
}

std::int32_t GetSnmpTimeoutCountArgument(PrintSession session)
{
    // The default applies alike to a missing session, group or count.
    return Int32At(TimeoutsOf(kSnmpKey, session), u"Count").value_or(kDefaultSnmpRetries);
}

std::chrono::microseconds GetSnmpTimeoutArgument(PrintSession session)
{
    // Milliseconds widen to microseconds without loss: the default of 250 ms becomes 250000. As
    // this multiplies the count by 1000, it passes through Saturated again below.
    const std::chrono::microseconds time = TimeoutOf(kSnmpKey, session).value_or(kDefaultSnmpTimeout);
    return std::chrono::microseconds(Saturated(time.count()));
}

std::chrono::seconds GetBonjorTimeoutArgument(PrintSession session)
{
    // The cast drops fractions of a second: 1500 ms gives 1 s, and 900 ms gives 0 s.
    return duration_cast<std::chrono::seconds>(
        TimeoutOf(kBonjourKey, session).value_or(kDefaultBonjourTimeout));
}

// Fails just when the group itself is missing. A group without the "option" array gives an empty
// list, which is a success.
Result<CustomPaperList> CreateCustomPaperListArgument(PrintSession)
{
    const std::optional<Dictionary> group = MyPListCreateCustomInfoDictionary(kCustomPaperGroup);
    if (!group)
        return Failure{kFailed};
    CustomPaperList list;
    // The array sets the order of the list, and each name in it is the key of that paper's limits
    // in the same group.
    for (const Value& name : ArrayAt(group, u"option").value_or(Array()))
        list.push_back(ReadCustomPaper(*group, name.string()));
    return list;
}

void ClearCustomPaperListArgument(CustomPaperList& list)
{
    list.clear();
}

Result<TextLengthLimits> GetCustomInfoTextLength(PrintSession session, StringView groupKey,
                                                 StringView controlKey)
{
    // Steps from the plug-in's entry to group, control and text rule. A level that is missing
    // carries through as none, so one check at the end covers them all.
    const auto group = MyEntryPListCreateCustomGroupArgument(session, groupKey);
    const auto rule = DictionaryAt(DictionaryAt(group, controlKey), kTextInfoKey);
    const std::unique_ptr<TextInfo> info = rule ? CreateTextInfoWithDictionary(*rule) : nullptr;
    if (!info)
        return Failure{kBadArgument};
    // The limits are copied out, because info is destroyed on return.
    return TextLengthLimits{info->MinLength, info->MaxLength};
}

} // namespace core
