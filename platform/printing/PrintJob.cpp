#include "platform/printing/PrintJob.h"

#include "platform/foundation/Files.h"
#include "platform/printing/PaperPrivate.h"
#include "platform/printing/SessionsPrivate.h"
#include "platform/printing/TicketKeys.h"

#include <algorithm>
#include <array>
#include <bit>

namespace platform {

namespace {

using namespace ticket_key;

/// Another way to say "PageSize": marking one of the two unmarks the other.
constexpr std::string_view kPageRegionOption = "PageRegion";

Dictionary generalDefaults(const ppd_file_t& ppd)
{
    Dictionary defaults;
    for (ppd_option_t& option : optionsOfGroup(ppd, kGeneralGroup)) {
        const ppd_choice_t* choice = ppdFindChoice(&option, option.defchoice);
        if (choice && option.keyword != kPageRegionOption)
            defaults.set(fromUtf8(option.keyword), fromUtf8(choice->choice));
    }
    return defaults;
}

Data addressOf(ppd_file_t& ppd)
{
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(void*)>>(&ppd);
    return {bytes.begin(), bytes.end()};
}

bool isSavedTicket(const std::pair<const String, Value>& entry)
{
    const std::optional<Dictionary> items = entry.second.dictionary();
    return (entry.first == kPrintSettingsTicket || entry.first == kPageFormatTicket) && items
           && (!items->contains(kPpdDictionary) || (*items)[kPpdDictionary].dictionary());
}

void layOver(const Dictionary& target, const Value& entries)
{
    for (const auto& [key, value] : entries.dictionary().value_or(Dictionary()))
        target.set(key, value.deepCopy());
}

void markChoices(ppd_file_t& ppd, const Dictionary& choices)
{
    for (const auto& [keyword, value] : choices) {
        if (const std::optional<String> choice = value.string())
            markChoice(ppd, toUtf8(keyword), toUtf8(*choice));
    }
}

} // namespace

std::unique_ptr<PrintJob> PrintJob::create(Printer printer, std::string& reason)
{
    const std::optional<String> path =
        printer.descriptionFile ? printer.descriptionFile->filePath() : std::nullopt;
    if (!path) {
        reason = "the printer " + toUtf8(printer.id) + " has no PPD";
        return nullptr;
    }
    OwnedPpd ppd = loadPpd(realPath(*path), reason);
    if (!ppd)
        return nullptr;
    return std::unique_ptr<PrintJob>(new PrintJob(std::move(printer), std::move(ppd)));
}

PrintJob::PrintJob(Printer printer, OwnedPpd ppd)
    : m_printer(std::move(printer))
    , m_ppd(std::move(ppd))
{
    m_printSettings.set(kPpdDictionary, generalDefaults(*m_ppd));
    m_printSettings.set(kCopies, 1);
    m_printSettings.set(kCopyCollate, ppdIsMarked(m_ppd.get(), "Collate", "True") != 0);
    m_printSettings.set(kLayoutDirection, kLeftRightTopBottom);
    m_pageFormat.set(kOrientation, kPortrait);
    if (const std::optional<Paper> paper = defaultPaper(*m_ppd))
        setPaper(*this, *paper);

    m_session.m_id = openSession(m_printer);
    publishTicket(m_session.m_id, kPrintSettingsTicket, m_printSettings);
    publishTicket(m_session.m_id, kPageFormatTicket, m_pageFormat);
    m_session.setData(kPpdReference, addressOf(*m_ppd));
}

PrintJob::~PrintJob()
{
    closeSession(m_session.m_id);
}

Dictionary PrintJob::ppdDictionary() const
{
    return m_printSettings.ppdDictionary().value_or(Dictionary());
}

Dictionary PrintJob::savedTickets() const
{
    return {{String(kPrintSettingsTicket), Value(m_printSettings.items()).deepCopy()},
            {String(kPageFormatTicket), Value(m_pageFormat.items()).deepCopy()}};
}

bool PrintJob::applyTickets(const Value& saved)
{
    const std::optional<Dictionary> tickets = saved.dictionary();
    if (!tickets || !std::ranges::all_of(*tickets, isSavedTicket))
        return false;

    const Dictionary choices = ppdDictionary();
    const Dictionary settings = (*tickets)[kPrintSettingsTicket].dictionary().value_or(Dictionary());
    layOver(m_printSettings.items(), settings);
    layOver(choices, settings[kPpdDictionary]);
    m_printSettings.set(kPpdDictionary, choices);
    markChoices(*m_ppd, choices);

    const Dictionary pageFormat = (*tickets)[kPageFormatTicket].dictionary().value_or(Dictionary());
    layOver(m_pageFormat.items(), pageFormat);
    if (!pageFormat.contains(kPaperInfoTicket))
        adjustPaperRect(m_pageFormat);
    return true;
}

} // namespace platform
