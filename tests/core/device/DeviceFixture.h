#pragma once

#include "tests/core/device/Agent.h"
#include "tests/support/FixturePlugIn.h"

#include <gtest/gtest.h>

namespace test {

inline const std::string kFinisherObject = "1.3.6.1.4.1.32473.1.1.0";
inline const std::string kPunchObject = "1.3.6.1.4.1.32473.1.2.0";
inline const std::string kFolderObject = "1.3.6.1.4.1.32473.1.3.0";
inline const std::string kModelObject = "1.3.6.1.2.1.25.3.2.1.3.1";

/// A Print dialog on the sample printer. Its time-outs are so long that a busy machine cannot reach them.
class DeviceFixture : public testing::Test {
protected:
    DeviceFixture()
    {
        setSnmpTimeout(20'000, 0);
        customize({u"Timeout", u"Bonjour", u"MilliSecond"}, 20'000);
    }

    void customize(const std::vector<core::StringView>& keys, core::Value value) const
    {
        printer.setInList(ScratchPrinter::kCustomization, keys, std::move(value));
    }

    void setSnmpTimeout(int milliseconds, int retries) const
    {
        customize({u"Timeout", u"SNMP"},
                  core::Dictionary{{u"MilliSecond", milliseconds}, {u"Count", retries}});
    }

    /// Starts a dialog in place of the last.
    core::PDECoreContext& start(core::StringView deviceUri = u"usb://sample",
                                core::StringView queue = u"Sample",
                                const core::PDEPluginVTable& operations = {})
    {
        dialog.reset();
        dialog.emplace(printer.createJob(queue, deviceUri), fixturePlugIn(operations));
        dialog->start();
        return dialog->context();
    }

    ScratchPrinter printer;
    std::optional<DialogFixture> dialog;
};

} // namespace test
