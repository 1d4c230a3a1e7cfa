#include "core/ppd/Option.h"

#include "core/ppd/Keywords.h"
#include "core/util/Strings.h"

#include <strings.h>

namespace core {

namespace {

using platform::choicesOf;
using platform::Encoding;
using platform::fromUtf8;

constexpr std::size_t kMaxOptionNameBytes = PPD_MAX_NAME - 1;
constexpr std::size_t kMaxTinyAliasBytes = 123;
/// A size that the user types, as libcups reads it: "Custom.WxH" with an optional unit.
constexpr std::string_view kComputedSizePrefix = "Custom.";

constexpr std::pair<std::string_view, Encoding> kLanguageEncodings[] = {
    {"ISOLatin1", Encoding::IsoLatin1},
    {"WindowsANSI", Encoding::WindowsLatin1},
    {"JIS83-RKSJ", Encoding::MacJapanese},
    {"UTF-8", Encoding::Utf8},
    {"UTF8", Encoding::Utf8},
};

const ppd_option_t* FindOptionWithChoices(ppd_file_t* ppd, const std::string& keyword)
{
    const ppd_option_t* option = ppdFindOption(ppd, keyword.c_str());
    return option && option->num_choices > 0 ? option : nullptr;
}

int IndexOfChoice(const ppd_option_t& option, std::string_view keyword, int otherwise)
{
    for (int index = option.num_choices - 1; index >= 0; --index) {
        if (option.choices[index].choice == keyword)
            return index;
    }
    return otherwise;
}

int DefaultIndex(const ppd_option_t& option)
{
    return IndexOfChoice(option, option.defchoice, 0);
}

int CurrentIndex(ppd_file_t* ppd, const ppd_option_t& option)
{
    const ppd_choice_t* marked = ppdFindMarkedChoice(ppd, option.keyword);
    return marked ? IndexOfChoice(option, marked->choice, DefaultIndex(option)) : DefaultIndex(option);
}

/// The size that libcups keeps under the choice's keyword, which it finds ignoring case; none for the custom
/// entry, which holds whichever size libcups was last asked for and is none of the PPD's papers.
const ppd_size_t* SizeOfChoice(ppd_file_t& ppd, const ppd_size_t& sameIndex, const char* choice)
{
    // Such a name makes libcups compute a size into the custom entry. It renames such choices, but the entry
    // is shared, and asking must not change it.
    if (strncasecmp(choice, kComputedSizePrefix.data(), kComputedSizePrefix.size()) == 0)
        return nullptr;
    // libcups keeps one size for each name, so the size at the choice's own place is the one it would find.
    const ppd_size_t* size =
        std::string_view(sameIndex.name) == choice ? &sameIndex : ppdPageSize(&ppd, choice);
    return size && std::string_view(size->name) != platform::kCustomChoice ? size : nullptr;
}

void SetupPPDPageSize(PPDUIOption& option, ppd_file_t& ppd, const ppd_option_t& source)
{
    const std::span<const ppd_size_t> sizes = platform::sizesOf(ppd);
    if (!CFStringEqualTo(option.key, keyword::kPageSize) || sizes.size() != option.items.size())
        return;
    // libcups lists the sizes in the order in which their names first come, which need not be the choices'.
    const std::span<const ppd_choice_t> choices = choicesOf(source);
    for (std::size_t index = 0; index < choices.size(); ++index) {
        if (const ppd_size_t* size = SizeOfChoice(ppd, sizes[index], choices[index].choice))
            option.items[index].paper = {size->width, size->length, size->top,
                                         size->left,  size->bottom, size->right};
    }
}

PPDUIOptionTiny::Item TinyTexts(std::string_view keyword, std::string_view text)
{
    return {std::string(keyword.substr(0, kMaxKeywordBytes)),
            std::string(text.substr(0, kMaxTinyAliasBytes))};
}

} // namespace

Encoding DisplayEncoding(std::string_view languageEncoding)
{
    for (const auto& [name, encoding] : kLanguageEncodings) {
        if (name == languageEncoding)
            return encoding;
    }
    return Encoding::MacRoman;
}

Encoding GetCFStringEncodingFromPPD(const ppd_file_t* ppd)
{
    return DisplayEncoding(ppd && ppd->lang_encoding ? ppd->lang_encoding : "");
}

bool SetupPPDUIOption(PPDUIOption& option, ppd_file_t* ppd, const std::string& keyword)
{
    const ppd_option_t* source = FindOptionWithChoices(ppd, keyword);
    if (!source)
        return false;

    const Encoding encoding = GetCFStringEncodingFromPPD(ppd);
    option = {.key = fromUtf8(source->keyword),
              .alias = platform::decode(source->text, encoding),
              .defaultIndex = DefaultIndex(*source),
              .currentIndex = CurrentIndex(ppd, *source)};
    option.items.reserve(choicesOf(*source).size());
    for (const ppd_choice_t& choice : choicesOf(*source))
        option.items.push_back({fromUtf8(choice.choice), platform::decode(choice.text, encoding)});
    if (fromUtf8(keyword) == keyword::kPageSize)
        SetupPPDPageSize(option, *ppd, *source);
    return true;
}

bool SetupPPDUIOptionWithCFKey(PPDUIOption& option, ppd_file_t* ppd, StringView keyword)
{
    const std::optional<std::string> bytes = platform::encode(keyword, Encoding::Utf8, kMaxOptionNameBytes);
    return bytes && SetupPPDUIOption(option, ppd, *bytes);
}

std::unique_ptr<PPDUIOption> CreatePPDUIOption(ppd_file_t* ppd, const std::string& keyword)
{
    auto option = std::make_unique<PPDUIOption>();
    return SetupPPDUIOption(*option, ppd, keyword) ? std::move(option) : nullptr;
}

std::unique_ptr<PPDUIOption> CreatePPDUIOptionWithCFKey(ppd_file_t* ppd, StringView keyword)
{
    auto option = std::make_unique<PPDUIOption>();
    return SetupPPDUIOptionWithCFKey(*option, ppd, keyword) ? std::move(option) : nullptr;
}

void ClearPPDUIOption(PPDUIOption& option)
{
    option = {};
}

void DeletePPDUIOption(std::unique_ptr<PPDUIOption>& option)
{
    option.reset();
}

bool SetupPPDUIOptionTiny(PPDUIOptionTiny& option, ppd_file_t* ppd, const std::string& keyword)
{
    const ppd_option_t* source = FindOptionWithChoices(ppd, keyword);
    if (!source)
        return false;
    auto [key, alias] = TinyTexts(source->keyword, source->text);
    if (key.empty() || alias.empty())
        return false;

    option = {std::move(key), std::move(alias), DefaultIndex(*source), CurrentIndex(ppd, *source)};
    for (const ppd_choice_t& choice : choicesOf(*source))
        option.items.push_back(TinyTexts(choice.choice, choice.text));
    return true;
}

void ClearPPDUIOptionTiny(PPDUIOptionTiny& option)
{
    option = {};
}

} // namespace core
