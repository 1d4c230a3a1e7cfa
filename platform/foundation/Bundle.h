#pragma once

#include "platform/foundation/PlugIn.h"
#include "platform/foundation/Value.h"

#include <filesystem>

namespace platform {

/// A folder with an Info.plist, a Resources folder and, for a plug-in, the library that Info.plist names
/// under "CFBundleExecutable". A string table is Resources/NAME.strings, a property list of strings.
class Bundle {
public:
    /// Opens the bundle and makes it known by its "CFBundleIdentifier", in place of an earlier one of
    /// another folder. Null when the folder has no Info.plist with an identifier.
    static std::shared_ptr<Bundle> open(const std::filesystem::path& folder);
    /// The opened bundle of that identifier, or null.
    static std::shared_ptr<Bundle> find(StringView identifier);

    const String& identifier() const { return m_identifier; }
    const Dictionary& info() const { return m_info; }
    std::filesystem::path resourcePath(StringView fileName) const;

    /// None when the table or its entry is missing.
    std::optional<String> localizedString(StringView key, StringView table) const;

    /// Loads the library, for good, and finds the function that "CFPlugInFactories" gives for the first
    /// factory that "CFPlugInTypes" lists for the type. Null, with the reason, when there is none.
    PlugInFactory loadFactory(const Uuid& typeID, std::string& reason) const;

private:
    Bundle(std::filesystem::path folder, String identifier, Dictionary info);

    std::filesystem::path m_folder;
    String m_identifier;
    Dictionary m_info;
    mutable std::map<String, Dictionary, std::less<>> m_stringTables;
};

} // namespace platform
