#pragma once

#include "platform/printing/PrintJob.h"

namespace test {

/// A private copy of the sample printer that stands for "/" while it lives, with an empty Preferences
/// folder. When it goes it removes the copy, and puts the clock and the system version back.
class ScratchPrinter {
public:
    ScratchPrinter();
    ~ScratchPrinter();
    ScratchPrinter(const ScratchPrinter&) = delete;
    ScratchPrinter& operator=(const ScratchPrinter&) = delete;

    const std::filesystem::path& root() const { return m_root; }

    // Paths are those that the extensions see.
    static constexpr platform::StringView kCustomization =
        u"/Library/Printers/TREVALOSPREN/761/Plist/PDECustomize.plist";
    static constexpr platform::StringView kRuleList =
        u"/Library/Printers/TREVALOSPREN/761/Plist/PDECustomize.CST.plist";
    /// The user's file for the queue "Sample".
    static constexpr platform::StringView kPreferences =
        u"/home/Library/Preferences/trevalospren.printers.761.Sample.plist";

    /// Makes the folders on the way.
    void write(platform::StringView path, std::string_view bytes) const;
    void writeList(platform::StringView path, const platform::Value&) const;
    /// Empty for a file that is missing.
    platform::Dictionary readList(platform::StringView path) const;
    /// Sets the value that the keys lead to in a property list, making dictionaries on the way.
    void setInList(platform::StringView path, const std::vector<platform::StringView>& keys,
                   platform::Value) const;
    /// Adds lines to a queue's PPD, or replaces some of its text, which must be there.
    void appendToPpd(std::string_view lines, platform::StringView queue = u"Sample") const;
    void replaceInPpd(std::string_view text, std::string_view by,
                      platform::StringView queue = u"Sample") const;

    /// A job on one of the queues, with the start ticket.
    std::unique_ptr<platform::PrintJob> createJob(platform::StringView queue = u"Sample",
                                                  platform::StringView deviceUri = u"usb://sample") const;

private:
    std::filesystem::path m_root;
};

} // namespace test
