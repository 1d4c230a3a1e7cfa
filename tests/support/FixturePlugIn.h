#pragma once

#include "core/plugin/Module.h"
#include "tests/support/DialogFixture.h"

// A plug-in for the core's own tests. Its signature is 'Test', and its bundle holds the core's resources
// and every nib and string table of tests/support/fixture-resources/.

namespace test {

/// Keeps a copy of the table. The name picks the plug-in's entry in the customization and its rules.
PlugIn fixturePlugIn(const core::PDEPluginVTable& = {}, core::StringView name = u"Folioset");

} // namespace test
