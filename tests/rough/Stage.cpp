/*
 * Prepares what one walk starts from, then serves it while it runs. The constructor draws a queue
 * and a system version, sets the clock, writes a preference file with random lists and, in mutated
 * handling, damages some of the files. That order matters: the file's path needs the queue, its
 * stamp needs the clock, and the damage needs a file to read. Later calls hand out jobs with
 * random options, move the clock and set up an audit that expects no more than the handling
 * allows.
 */
#include "tests/rough/Stage.h"

#include "host/Installation.h"
#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/System.h"
#include "tests/rough/Mutations.h"

namespace test {

using namespace platform;

namespace {

struct Queue {
    StringView name;
    StringView model;
};

// The first queue stands twice, so an even draw gives it two walks in five.
constexpr Queue kQueues[] = {
    {u"Sample", u"761"},    {u"Sample", u"761"},    {u"Sample751", u"751"},
    {u"Sample741", u"741"}, {u"Sample731", u"731"},
};
constexpr std::int32_t kSystems[] = {0x1028, 0x1039, 0x1040};

// Often at a limit, which a walk would take long to reach.
constexpr int kListCounts[] = {0, 0, 1, 2, 3, 5, 9, 10};
constexpr int kRowCounts[] = {0, 1, 1, 2, 3, 4, 6, 29};

constexpr std::pair<StringView, StringView> kJobOptions[] = {
    {u"number-up", u"2"},        {u"number-up", u"6"},          {u"landscape", u"true"},
    {u"page-border", u"single"}, {u"media", u"Custom.300x400"}, {u"copies", u"3"},
};

// Written by saveSomeLists and read back by beginAudit, which must agree on it.
constexpr StringView kStampKey = u"LastUpdated.Folioset";

} // namespace

Stage::Stage(const ScratchPrinter& printer, Handling handling, Dice& dice, Journal& journal)
    : m_printer(printer)
    , m_handling(handling)
    , m_dice(dice)
    , m_journal(journal)
{
    const Queue queue = dice.pick(kQueues);
    m_queue = queue.name;
    // The third queue, for example, gives trevalospren.printers.751.Sample751.plist.
    m_preferences =
        format(u"%@/trevalospren.printers.%@.%@.plist", {kUserPreferencesFolder, queue.model, m_queue});
    setSystemVersion(dice.pick(kSystems));
    setClock(m_now);

    saveSomeLists();
    // The second hex digit from the right is the minor version: 0x1039 shifted by four is 0x103,
    // and its last digit is 3.
    journal.describe(toUtf8(format(u"queue %@, system 10.%d, %d lists",
                                   {m_queue, (systemVersion() >> 4) & 0xF, std::ssize(m_lists)})));
    if (handling == Handling::Mutated)
        mutateFiles();
}

void Stage::saveSomeLists()
{
    const int count = m_dice.pick(kListCounts);
    // The names run from "Kept 1" upwards; "Kept 1" is also among the odd names that Moves.cpp
    // types, so a new name can collide with a saved one.
    for (int number = 1; number <= count; ++number)
        m_lists.append(makeList(format(u"Kept %d", {number}), m_dice.pick(kRowCounts), m_dice));
    // Without lists there is no preference file at all, which is a start of its own. Mutated
    // handling needs the file, because mutateFiles takes its text with value(), which throws when
    // there is none.
    if (count == 0 && m_handling != Handling::Mutated)
        return;
    // The selection may be "Kept 0", which names no list. The stamp is past the signed range in
    // 2020: about 3,660,681,600 is stored as -634,285,696, and beginAudit casts it back.
    m_printer.writeList(m_preferences,
                        Dictionary{{u"FL-Array", m_lists},
                                   {u"FL-Select", format(u"Kept %d", {m_dice.between(0, count)})},
                                   {String(kStampKey), static_cast<std::int32_t>(secondsSince1904())}});
}

void Stage::mutateFiles()
{
    const std::pair<String, decltype(&mutatePpd)> files[] = {
        {String(ScratchPrinter::kCustomization), mutatePropertyList},
        {String(ScratchPrinter::kRuleList), mutatePropertyList},
        {m_preferences, mutatePropertyList},
        {format(u"/etc/cups/ppd/%@.ppd", {m_queue}), mutatePpd},
    };
    // One file is sure to be damaged and each of the other three has a chance of one in three, so
    // two are hit on average.
    const std::size_t certain = m_dice.below(std::size(files));
    for (std::size_t i = 0; i < std::size(files); ++i) {
        if (i != certain && !m_dice.oneIn(3))
            continue;
        const auto& [path, mutate] = files[i];
        m_journal.describe("in " + toUtf8(path) + ':');
        m_journal.tally("files mutated");
        m_printer.write(path, mutate(readFile(path).value(), m_dice, m_journal));
    }
}

std::unique_ptr<PrintJob> Stage::createJob()
{
    std::unique_ptr<PrintJob> job;
    try {
        job = m_printer.createJob(m_queue);
    } catch (const std::runtime_error& refusal) {
        // An undamaged PPD must be accepted, so a refusal is a failure there; with mutated files
        // it is an expected end, told by the null result.
        if (m_handling != Handling::Mutated)
            m_journal.fail(refusal.what());
        return nullptr;
    }

    std::string options = "the job has";
    // Applies an option and notes it in the same step, so the journal line lists just what the job
    // was given.
    const auto apply = [&](StringView name, StringView value) {
        job->applyOption(name, value);
        options += toUtf8(format(u" %@=%@", {name, value}));
    };
    // Options without choices are passed over, since there would be nothing to draw from.
    for (const ppd_option_t& option : optionsOfGroup(job->ppd(), kGeneralGroup)) {
        if (option.num_choices > 0 && m_dice.oneIn(5))
            apply(fromUtf8(option.keyword), fromUtf8(m_dice.pick(choicesOf(option)).choice));
    }
    const auto [name, value] = m_dice.pick(kJobOptions);
    if (m_dice.oneIn(2))
        apply(name, value);
    m_journal.step(options);
    return job;
}

// Called once a turn. Outside hurried handling each turn gets a second of its own; in hurried
// handling about 200 turns share one.
void Stage::advanceClock()
{
    if (m_handling != Handling::Hurried || m_dice.oneIn(200))
        setClock(m_now += std::chrono::seconds(1));
}

Audit Stage::beginAudit() const
{
    // A dialog that has read a stamp from the future takes every later change for an old one.
    const Value file = parsePropertyList(readFile(m_preferences).value_or(""));
    // A file, key or number that is missing or damaged ends up as 0, which counts as a stamp from
    // the past.
    const auto stamp = file.dictionary().value_or(Dictionary())[kStampKey].int32().value_or(0);
    const bool showsChanges =
        m_handling != Handling::Hurried && static_cast<std::uint32_t>(stamp) <= secondsSince1904();
    // Changes to names are expected unless the clock stands still or the stamp lies ahead;
    // contents are compared in plain handling alone.
    return {m_preferences,
            m_lists,
            {.names = showsChanges, .contents = m_handling == Handling::Plain},
            host::Installation::at(BUILD_TREE),
            m_journal};
}

} // namespace test
