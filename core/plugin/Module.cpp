/*
 * Holds one shared reference to the plug-in's bundle for all its dialogs and reads localized texts
 * through it, looking the bundle up by globalBundleID whenever it is not held.
 */
#include "core/plugin/Module.h"

#include "core/plugin/ModuleState.h"

namespace core {

namespace {

std::shared_ptr<const platform::Bundle> globalBundleRef;

} // namespace

const platform::Bundle* PDECoreRetainBundle()
{
    // A failed lookup leaves this empty, so the next call tries again.
    if (!globalBundleRef)
        globalBundleRef = platform::Bundle::find(globalBundleID);
    return globalBundleRef.get();
}

void PDECoreReleaseBundle()
{
    // Pointers that PDECoreRetainBundle gave out earlier may dangle from here on.
    globalBundleRef.reset();
}

const platform::Bundle* PDECoreGetBundle()
{
    return PDECoreRetainBundle();
}

std::optional<String> FindLocalized(StringView key, StringTable table)
{
    const platform::Bundle* bundle = PDECoreGetBundle();
    if (!bundle)
        return std::nullopt;
    return bundle->localizedString(key, table == StringTable::Core ? u"Core" : u"Localizable");
}

String Localized(StringView key, StringTable table)
{
    return FindLocalized(key, table).value_or(String(key));
}

} // namespace core
