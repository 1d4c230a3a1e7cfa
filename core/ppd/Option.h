#pragma once

#include "core/util/Types.h"
#include "platform/printing/Ppd.h"

namespace core {

/// What the fixed-size texts for a keyword or a choice hold.
inline constexpr std::size_t kMaxKeywordBytes = 41;

/// In points.
struct PPDPaperSize {
    double width = 0;
    double length = 0;
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;
};

struct PPDUIOptionItem {
    String key;
    std::optional<String> alias;       ///< the display text
    std::optional<PPDPaperSize> paper; ///< in the option "PageSize" only
};

/// A PPD option prepared for the user interface, its choices in the PPD's order.
struct PPDUIOption {
    String key;
    std::optional<String> alias;
    int defaultIndex = 0;
    int currentIndex = 0; ///< the marked choice, else the default
    std::vector<PPDUIOptionItem> items;
};

/// The encoding of the display texts for a PPD's LanguageEncoding value, which must match exactly; Mac Roman
/// for any other.
platform::Encoding DisplayEncoding(std::string_view languageEncoding);
platform::Encoding GetCFStringEncodingFromPPD(const ppd_file_t*);

// False or null without a PPD, and for an option that it lacks or that has no choices.
bool SetupPPDUIOption(PPDUIOption&, ppd_file_t*, const std::string& keyword);
bool SetupPPDUIOptionWithCFKey(PPDUIOption&, ppd_file_t*, StringView keyword);
std::unique_ptr<PPDUIOption> CreatePPDUIOption(ppd_file_t*, const std::string& keyword);
std::unique_ptr<PPDUIOption> CreatePPDUIOptionWithCFKey(ppd_file_t*, StringView keyword);
void ClearPPDUIOption(PPDUIOption&);
void DeletePPDUIOption(std::unique_ptr<PPDUIOption>&);

// Searches ignore case, and the last match wins. A null option has no choices.
/// -1 for no match.
int PPDUIOptionKeyToIndex(const PPDUIOption*, OptionalText key);
int PPDUIOptionKeyToIndexByAlias(const PPDUIOption*, OptionalText alias);
std::optional<String> PPDUIOptionKeyToAlias(const PPDUIOption*, OptionalText key);
std::optional<String> PPDUIOptionAliasToKey(const PPDUIOption*, OptionalText alias);
std::optional<String> PPDUIOptionIndexToKey(const PPDUIOption*, int index);
std::optional<String> PPDUIOptionIndexToAlias(const PPDUIOption*, int index);

std::optional<String> PPDUIOptionGetSelfKey(const PPDUIOption*);
std::optional<String> PPDUIOptionGetSelfAlias(const PPDUIOption*);
int PPDUIOptionGetItemCount(const PPDUIOption*);
int PPDUIOptionGetDefaultIndex(const PPDUIOption*);
std::optional<String> PPDUIOptionGetDefaultKey(const PPDUIOption*);
std::optional<String> PPDUIOptionGetDefaultAlias(const PPDUIOption*);

/// A missing alias becomes the empty one. False when there are no items.
bool PPDUIOptionAppendItems(PPDUIOption&, std::span<const PPDUIOptionItem>);
/// Appends the keys that the option lacks, with regard to case, each with the alias at its position.
void PPDUIOptionAppendItemsWithStrings(PPDUIOption&, std::span<const String> keys,
                                       std::span<const String> aliases = {});

/// An option in the PPD's own bytes, for those who need no display texts.
struct PPDUIOptionTiny {
    struct Item {
        std::string key;
        std::string alias;
    };
    std::string key;
    std::string alias;
    int defaultIndex = 0;
    int currentIndex = 0;
    std::vector<Item> items;
};

bool SetupPPDUIOptionTiny(PPDUIOptionTiny&, ppd_file_t*, const std::string& keyword);
void ClearPPDUIOptionTiny(PPDUIOptionTiny&);

} // namespace core
