/*
 * Defines the signature and identifier that the core declares, and wraps the core's factory in a
 * PlugIn whose lambda keeps its own copy of the operations table.
 */
#include "tests/support/FixturePlugIn.h"

const core::FourCC core::PlugInSignature = "Test"_cc;
const core::StringView core::PlugInIdentifier = u"test.Fixture";

namespace test {

PlugIn fixturePlugIn(const core::PDEPluginVTable& operations, core::StringView name)
{
    return {FIXTURE_BUNDLE,
            [operations, name](const platform::Allocator* allocator, const platform::Uuid* typeID) {
                return core::CorePluginFactory(allocator, typeID, name, core::PlugInIdentifier, operations);
            }};
}

} // namespace test
