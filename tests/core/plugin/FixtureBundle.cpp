#include "core/plugin/Module.h"

// The least that a bundle on the core can be: a title, and a save that has nothing to save.

const core::FourCC core::PlugInSignature = "Test"_cc;
const core::StringView core::PlugInIdentifier = u"test.Fixture";

namespace {

using namespace core;

constexpr PDEPluginVTable kOperations{
    .SaveData = [](Record&, const Dictionary&, DataKind) { return kNoError; },
    .GetTitle =
        [](Record&, std::optional<String>& title) {
            title = Localized(u"Fixture_Title", StringTable::Localizable);
            return kNoError;
        },
};

} // namespace

extern "C" [[gnu::visibility("default")]] platform::IUnknown*
FixturePluginFactory(const platform::Allocator* allocator, const platform::Uuid* typeID)
{
    return CorePluginFactory(allocator, typeID, u"Fixture", PlugInIdentifier, kOperations);
}
