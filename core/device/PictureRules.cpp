/*
 * Turns the customization's picture rules into a list of picture URLs. ApplyPictureRules walks the
 * keys under "Entry" and looks up the list for a key's value, first with the installable option's
 * value and, if that adds no picture, with the value from the job ticket. AppenToArrayArgument
 * works through such a list, whose elements are picture names, condition lists or "DEF_" writes.
 * Since writes change the ticket that later lookups read, the order of entries and elements
 * matters.
 */
#include "core/device/PictureRules.h"

#include "core/device/InstallableOptions.h"
#include "core/ppd/TicketChoices.h"
#include "core/util/Lookups.h"

#include <algorithm>

namespace core {

namespace {

constexpr StringView kEntriesKey = u"Entry";
constexpr StringView kTicketKeyKey = u"_Key";
constexpr StringView kIsComplexKey = u"_IsComplex";
constexpr StringView kReferenceKey = u"_Ref";
constexpr StringView kConditionKeyKey = u"CST_Key";
constexpr StringView kConditionValueKey = u"CST_Value";

constexpr StringView kWritePrefix = u"DEF_";
constexpr std::size_t kMinWriteBytes = 7;
constexpr std::size_t kMaxWriteBytes = 40;

/// Whether a picture list goes on past these conditions: it does while none of them holds.
bool CSTDevicePICT(const Array& conditions, PrintSession session)
{
    // A condition without key or value does not hold, and an empty list lets the pictures go on.
    return std::none_of(conditions.begin(), conditions.end(), [&](const Value& condition) {
        const std::optional<String> key = StringAt(condition, kConditionKeyKey);
        const std::optional<String> value = StringAt(condition, kConditionValueKey);
        return key && value && DeviceViewGetValueArgument(*key, session) == value;
    });
}

/// Carries out "DEF_Option_Choice".
void WriteChoice(StringView element, PrintSession session)
{
    const std::size_t bytes = platform::toUtf8(element).size();
    const StringView setting = element.substr(kWritePrefix.size());
    // The first underscore separates, so "DEF_Tray_Two_On" sets Tray to "Two_On", and an option
    // name cannot hold an underscore itself.
    const std::size_t separator = setting.find(u'_');
    if (bytes >= kMinWriteBytes && bytes <= kMaxWriteBytes && separator != StringView::npos)
        PDECustomSetJobTicketPPDDict(session, setting.substr(0, separator), setting.substr(separator + 1));
}

/// Works through the rule's list for the value. True when that added a picture.
bool AppenToArrayArgument(const Value& rule, StringView value, const String& folder,
                          std::vector<platform::Url>& pictures, PrintSession session)
{
    const std::size_t countBefore = pictures.size();
    for (const Value& element : ArrayAt(rule, value).value_or(Array())) {
        // Pictures added before the condition that holds stay in the list.
        if (const auto conditions = element.array(); conditions && !CSTDevicePICT(*conditions, session))
            break;
        const std::optional<String> text = element.string();
        if (text && text->starts_with(kWritePrefix))
            WriteChoice(*text, session);
        else if (text)
            pictures.push_back(platform::Url::fromPath(folder + *text));
    }
    // Writes do not count: when the first lookup finds a list of writes alone, ApplyPictureRules
    // still goes on to the ticket's value, with those writes already made.
    return pictures.size() > countBefore;
}

/// For a complex rule, its part for the value of its second key, if it has one.
std::optional<Dictionary> RuleInForce(const std::optional<Dictionary>& rule, PrintSession session)
{
    const std::optional<String> secondKey = StringAt(rule, kReferenceKey);
    if (!secondKey || !BooleanAt(rule, kIsComplexKey).value_or(false))
        return rule;
    const std::optional<String> secondValue = DeviceViewGetValueArgument(*secondKey, session);
    // With "_Ref" naming Tray and Tray set to Two, this is the dictionary under "Two"; lacking
    // that, the whole rule applies.
    const std::optional<Dictionary> part = secondValue ? DictionaryAt(rule, *secondValue) : std::nullopt;
    return part ? part : rule;
}

bool AppendImageArray(DeviceViewData& view, StringView key, StringView value)
{
    return AppenToArrayArgument(RuleInForce(DictionaryAt(view.main, key), view.session), value,
                                view.pictureFolder, view.pictureList, view.session);
}

String TicketValueOrKey(const DeviceViewData& view, const String& key)
{
    if (const std::optional<String> otherKey = StringAt(DictionaryAt(view.main, key), kTicketKeyKey)) {
        if (const std::optional<String> value = PDECustomGetJobTicketPPDDict(view.session, *otherKey))
            return *value;
    }
    // With no value in the ticket the key stands in as its own value, so a rule can hold a list
    // under its own key for that case.
    return PDECustomGetJobTicketPPDDict(view.session, key).value_or(key);
}

} // namespace

void ApplyPictureRules(DeviceViewData& view)
{
    view.pictureList.clear();
    for (const Value& entry : ArrayAt(view.main, kEntriesKey).value_or(Array())) {
        const std::optional<String> key = entry.string();
        if (!key)
            continue;
        const std::optional<String> fitted = DeviceViewGetInstallableOptionValueArgument(*key, view.session);
        if (!fitted || !AppendImageArray(view, *key, *fitted))
            AppendImageArray(view, *key, TicketValueOrKey(view, *key));
    }
}

} // namespace core
