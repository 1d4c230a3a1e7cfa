/*
 * Opens bundles from their Info.plist and keeps them in one process-wide map by identifier, so
 * that code can find its bundle again knowing only that name. From an opened bundle come resource
 * paths, localized strings, whose tables are read on first use, and the factory function of a
 * plug-in. Missing or malformed property lists read as empty dictionaries, so they surface as a
 * missing entry and not as an error of their own.
 */
#include "platform/foundation/Bundle.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"

#include <dlfcn.h>

namespace platform {

namespace {

constexpr StringView kIdentifierKey = u"CFBundleIdentifier";
constexpr StringView kExecutableKey = u"CFBundleExecutable";
constexpr StringView kFactoriesKey = u"CFPlugInFactories";
constexpr StringView kTypesKey = u"CFPlugInTypes";

// The transparent comparison lets find() look up a StringView without building a String.
std::map<String, std::shared_ptr<Bundle>, std::less<>>& openedBundles()
{
    static std::map<String, std::shared_ptr<Bundle>, std::less<>> bundles;
    return bundles;
}

/// Empty for a file that is missing or holds anything else.
Dictionary readDictionary(const std::filesystem::path& file)
{
    return parsePropertyList(readRealFile(file).value_or("")).dictionary().value_or(Dictionary());
}

/// A UUID can be written in either case, so the keys are compared as UUIDs.
Value entryFor(const Value& table, const std::optional<Uuid>& id)
{
    // The map is ordered by spelling, not by UUID, so every key is parsed and compared in turn.
    // Without an id nothing matches, not even a key that is no UUID.
    for (const auto& [key, value] : table.dictionary().value_or(Dictionary())) {
        if (id && Uuid::parse(key) == id)
            return value;
    }
    return {};
}

// Two steps: the type's UUID leads to a list of factory UUIDs, and the first of these leads to the
// name of a function. A gap in either table gives none.
std::optional<String> factoryName(const Dictionary& info, const Uuid& typeID)
{
    const Array factories = entryFor(info[kTypesKey], typeID).array().value_or(Array());
    return entryFor(info[kFactoriesKey], Uuid::parse(factories[0].string().value_or(u""))).string();
}

} // namespace

Bundle::Bundle(std::filesystem::path folder, String identifier, Dictionary info)
    : m_folder(std::move(folder))
    , m_identifier(std::move(identifier))
    , m_info(std::move(info))
{
}

std::shared_ptr<Bundle> Bundle::open(const std::filesystem::path& folder)
{
    const Dictionary info = readDictionary(folder / "Info.plist");
    const std::optional<String> identifier = info[kIdentifierKey].string();
    if (!identifier || identifier->empty())
        return nullptr;

    // A new identifier gets a null entry here, which the next lines fill through the reference.
    std::shared_ptr<Bundle>& known = openedBundles()[*identifier];
    // The same folder gives back the object already known, with the Info.plist it was first opened
    // with. For another folder the entry is replaced, while holders of the earlier bundle keep it
    // alive through their own pointers.
    if (!known || known->m_folder != folder)
        known.reset(new Bundle(folder, *identifier, info));
    return known;
}

std::shared_ptr<Bundle> Bundle::find(StringView identifier)
{
    const auto found = openedBundles().find(identifier);
    return found == openedBundles().end() ? nullptr : found->second;
}

// Only composes the path; whether the file exists is left to the caller.
std::filesystem::path Bundle::resourcePath(StringView fileName) const
{
    return m_folder / "Resources" / toUtf8(fileName);
}

std::optional<String> Bundle::localizedString(StringView key, StringView table) const
{
    auto found = m_stringTables.find(table);
    // A missing table is remembered as an empty dictionary, so its file is looked for only once.
    // The += appends to the file name: table "Main" gives Resources/Main.strings.
    if (found == m_stringTables.end())
        found = m_stringTables.emplace(table, readDictionary(resourcePath(table) += ".strings")).first;
    return found->second[key].string();
}

PlugInFactory Bundle::loadFactory(const Uuid& typeID, std::string& reason) const
{
    const std::optional<String> executable = m_info[kExecutableKey].string();
    const std::optional<String> name = factoryName(m_info, typeID);
    if (!executable || !name) {
        reason = executable ? "its Info.plist names no factory for this type of plug-in"
                            : "its Info.plist names no library";
        return nullptr;
    }

    // RTLD_NOW makes an unresolved function fail here, with a reason, instead of at its first
    // call. RTLD_LOCAL keeps the library's symbols from serving libraries loaded later.
    void* library = dlopen((m_folder / toUtf8(*executable)).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        reason = dlerror();
        return nullptr;
    }
    void* factory = dlsym(library, toUtf8(*name).c_str());
    // The reason is written only on failure; after a success it holds whatever the caller had in
    // it.
    if (!factory)
        reason = "its library does not export " + toUtf8(*name);
    return reinterpret_cast<PlugInFactory>(factory);
}

} // namespace platform
