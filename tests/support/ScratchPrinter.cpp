/*
 * Copies the sample printer into a temporary folder and makes that folder the root through which
 * the platform's file calls resolve paths. Tests then edit property lists and PPDs by the paths
 * the extensions see, and create jobs from the result. The root, clock and system version belong
 * to the whole process, so one printer should be gone before the next is made. Failures throw.
 */
#include "tests/support/ScratchPrinter.h"

#include "platform/foundation/Files.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/System.h"

#include <stdexcept>

namespace test {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr StringView kDriverFolder = u"/Library/Printers/TREVALOSPREN/761";
constexpr StringView kStartTicket = u"/ticket.plist";
constexpr StringView kQueueFolder = u"/etc/cups/ppd";

// Read during static initialization, before a test can set another version, so that the destructor
// has the real one to put back.
const std::int32_t kUsualSystemVersion = systemVersion();

/// The fixture also serves programs without GoogleTest, which reports an exception as a failure.
void require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error("ScratchPrinter: " + complaint);
}

fs::path makeTemporaryFolder()
{
    std::string folder = fs::temp_directory_path() / "scratch-printer-XXXXXX";
    // mkdtemp writes the folder's final name over the six X's, so it needs the string's own
    // buffer.
    require(mkdtemp(folder.data()) != nullptr, "cannot make " + folder);
    return folder;
}

String ppdPath(StringView queue)
{
    return format(u"%@/%@.ppd", {kQueueFolder, queue});
}

std::string contentOf(StringView path)
{
    const std::optional<std::string> bytes = readFile(path);
    require(bytes.has_value(), "cannot read " + toUtf8(path));
    return *bytes;
}

} // namespace

ScratchPrinter::ScratchPrinter()
    : m_root(makeTemporaryFolder())
{
    // Must come before any realPath() below, which would otherwise lead to the machine's real
    // folders.
    setRootFolder(m_root);
    for (const StringView folder : {kUserPreferencesFolder, kDriverFolder, kQueueFolder})
        fs::create_directories(realPath(folder));
    // Not the whole sample: its Preferences folder holds what people have saved by hand.
    for (const StringView part : {kDriverFolder, kQueueFolder, kStartTicket})
        fs::copy(SAMPLE_ROOT + toUtf8(part), realPath(part), fs::copy_options::recursive);
}

ScratchPrinter::~ScratchPrinter()
{
    setRootFolder("/");
    setClock(std::nullopt);
    setSystemVersion(kUsualSystemVersion);
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(m_root, ignored);
}

void ScratchPrinter::write(StringView path, std::string_view bytes) const
{
    fs::create_directories(realPath(path).parent_path());
    require(replaceFile(path, bytes), "cannot write " + toUtf8(path));
}

void ScratchPrinter::writeList(StringView path, const Value& list) const
{
    write(path, serializePropertyList(list).value());
}

Dictionary ScratchPrinter::readList(StringView path) const
{
    // Only a missing file counts as empty. One that exists but holds no dictionary throws.
    if (!fileExists(path))
        return {};
    const std::optional<Dictionary> list = parsePropertyList(contentOf(path)).dictionary();
    require(list.has_value(), toUtf8(path) + " holds no dictionary");
    return *list;
}

void ScratchPrinter::setInList(StringView path, const std::vector<StringView>& keys, Value value) const
{
    require(!keys.empty(), "no key to set");
    const Dictionary list = readList(path);
    // Copies of a Dictionary share their content, so what is set through parent shows up in list.
    // With keys a and b, value 1 and no file, the loop puts an empty dictionary under a and moves
    // parent to it, and the last set makes {a: {b: 1}}.
    Dictionary parent = list;
    for (const StringView key : std::span(keys).first(keys.size() - 1)) {
        // A value of another type on the way is replaced by an empty dictionary.
        if (!parent[key].dictionary())
            parent.set(key, Dictionary());
        parent = *parent[key].dictionary();
    }
    parent.set(keys.back(), std::move(value));
    writeList(path, list);
}

void ScratchPrinter::appendToPpd(std::string_view lines, StringView queue) const
{
    write(ppdPath(queue), contentOf(ppdPath(queue)).append(lines).append("\n"));
}

void ScratchPrinter::replaceInPpd(std::string_view text, std::string_view by, StringView queue) const
{
    std::string ppd = contentOf(ppdPath(queue));
    // Only the first occurrence is replaced, so the text should be long enough to be unique.
    const std::size_t place = ppd.find(text);
    require(place != std::string::npos, "the PPD lacks " + std::string(text));
    write(ppdPath(queue), ppd.replace(place, text.size(), by));
}

std::unique_ptr<PrintJob> ScratchPrinter::createJob(StringView queue, StringView deviceUri) const
{
    std::string reason;
    std::unique_ptr<PrintJob> job =
        PrintJob::create({String(queue), Url(String(deviceUri)), Url::fromPath(ppdPath(queue))}, reason);
    require(job != nullptr, reason);
    require(job->applyTickets(readList(kStartTicket)), "the start ticket is not a saved ticket");
    return job;
}

} // namespace test
