/*
 * Gives each test a scratch printer, an empty extensions folder below its root, and dialogs that
 * load the bundles copied there.
 */
#pragma once

#include "host/PrintDialog.h"
#include "platform/foundation/Files.h"
#include "platform/toolbox/Application.h"
#include "tests/support/ScratchPrinter.h"

#include <gmock/gmock.h>

namespace test {

/// Print dialogs whose extensions are copies of the recorder.
class RecorderFixture : public testing::Test {
protected:
    RecorderFixture()
    {
        platform::startToolbox(platform::Display::Offscreen);
        m_installation.extensions = m_printer.root() / "extensions";
        std::filesystem::create_directory(m_installation.extensions);
    }

    std::filesystem::path install(const std::string& name) const
    {
        // Without the recursive option, copy takes the files directly in the folder but no
        // subfolders, so the recorder's bundle has to stay flat.
        std::filesystem::path bundle = m_installation.extensions / (name + ".plugin");
        std::filesystem::copy(RECORDER_BUNDLE, bundle);
        return bundle;
    }

    std::unique_ptr<host::PrintDialog> createDialog() const
    {
        return std::make_unique<host::PrintDialog>(m_printer.createJob(), m_installation);
    }

    /// The calls since this was last asked.
    std::string calls() const
    {
        // Each logged call ends in a space, which pop_back removes. Without a log the single space
        // stands in, so the result is empty.
        const std::filesystem::path file = m_installation.extensions / "calls";
        std::string text = platform::readRealFile(file).value_or(" ");
        std::filesystem::remove(file);
        text.pop_back();
        return text;
    }

private:
    ScratchPrinter m_printer;
    host::Installation m_installation = host::Installation::at(BUILD_TREE);
};

} // namespace test
