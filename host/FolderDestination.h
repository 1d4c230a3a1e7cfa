#pragma once

#include "host/Destination.h"

namespace host {

/// A queue below a folder that stands for "/". CUPS is not asked, and printing lists the settings.
class FolderDestination final : public Destination {
public:
    FolderDestination(const std::filesystem::path& root, const std::string& queue);

    platform::Printer printer() const override { return m_printer; }
    std::optional<std::filesystem::path> startTicket() const override;
    void print(const platform::PrintJob& job) const override { listSettings(job); }

private:
    std::filesystem::path m_root;
    platform::Printer m_printer;
};

} // namespace host
