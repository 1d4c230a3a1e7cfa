/*
 * Drives one extension through its plug-in interface, from loading the bundle to saving its
 * settings. The constructor runs load(), introduce() and initialize() in turn, and each moves
 * m_state on only once its calls have succeeded. takeDown() reads m_state to undo just the steps
 * that were reached, so a new step needs its counterpart there. A step that fails records the
 * reason through stayOut() or succeeded().
 */
#include "host/Extension.h"

#include "platform/toolbox/Nib.h"

#include <algorithm>
#include <utility>

namespace host {

using namespace platform;

namespace {

constexpr std::uint32_t kApiVersion = 1;
constexpr std::uint8_t kSavingSync = 0;

} // namespace

Extension::Extension(const std::filesystem::path& folder, const Control& area, PrintSession session)
    : m_name(folder.stem())
    , m_session(session)
{
    // The first step that fails stops the chain, so later steps can rely on the interface and the
    // description from the earlier ones.
    if (!load(folder) || !introduce() || !initialize(area))
        takeDown();
}

Extension::~Extension()
{
    takeDown();
}

String Extension::title() const
{
    return m_description.title ? *m_description.title : fromUtf8(m_name);
}

bool Extension::load(const std::filesystem::path& folder)
{
    m_bundle = Bundle::open(folder);
    if (!m_bundle)
        return stayOut("it has no Info.plist with an identifier");

    const Uuid typeID = Uuid::parse(kDialogExtensionTypeID).value();
    std::string reason;
    const PlugInFactory factory = m_bundle->loadFactory(typeID, reason);
    if (!factory)
        return stayOut(reason);
    // The instance is released separately from the interface, because it may exist when
    // QueryInterface fails and m_state is still Found.
    m_instance = factory(nullptr, &typeID);
    if (!m_instance)
        return stayOut("its factory made no instance");

    void* interface = nullptr;
    const Uuid interfaceID = Uuid::parse(kDialogExtensionInterfaceID).value();
    if (m_instance->table->QueryInterface(m_instance, interfaceID, &interface) != kQuerySucceeded)
        return stayOut("it has no print dialog extension interface");
    m_interface = static_cast<DialogExtension*>(interface);
    m_state = State::Loaded;
    return true;
}

bool Extension::introduce()
{
    ExtensionAPIVersion version;
    if (!succeeded("GetAPIVersion", m_interface->table->GetAPIVersion(m_interface, version)))
        return false;
    // Only the major base version counts. An extension with a lower one is accepted.
    if (version.baseMajor > kApiVersion)
        return stayOut("it needs version " + std::to_string(version.baseMajor) + " of the interface");
    // Prologue supplies the context and the description that initialize() measures. When it fails,
    // m_state stays Loaded, and Terminate is not called.
    if (!succeeded("Prologue", m_interface->table->Prologue(m_context, m_description)))
        return false;
    m_state = State::Introduced;
    return true;
}

bool Extension::initialize(const Control& area)
{
    // The sizes are compared by value, whatever the signedness of their types, and before the
    // casts to int: one too large is refused here instead of being converted.
    const Rect room = area.bounds();
    if (std::cmp_greater(m_description.maxWidth, room.width())
        || std::cmp_greater(m_description.maxHeight, room.height()))
        return stayOut("its pane is larger than the dialog");
    const int width = static_cast<int>(m_description.maxWidth);
    const int height = static_cast<int>(m_description.maxHeight);
    // The pane is centred at the top of the area: 400 wide in a room of 500, it moves (500 - 400)
    // / 2 = 50 to the right.
    m_pane = createUserPane(area, room.resizedTo(width, height).offsetBy((room.width() - width) / 2, 0));
    m_pane.setVisible(false);

    std::uint32_t flags = 0;
    if (!succeeded("Initialize", m_interface->table->Initialize(m_context, flags, this, m_pane, m_session)))
        return false;
    m_state = State::Initialized;
    return true;
}

// Ends with m_state at Found and the pointers to context and instance cleared, so the destructor's
// call does nothing after a constructor that already took the extension down.
void Extension::takeDown()
{
    // Close comes before Terminate, and Terminate before the last Release, since each call needs
    // what the next one gives up.
    close();
    if (m_state >= State::Introduced)
        m_interface->table->Terminate(std::exchange(m_context, nullptr), kNoError);
    if (m_state >= State::Loaded)
        m_interface->table->Release(&m_interface);
    if (IUnknown* instance = std::exchange(m_instance, nullptr))
        instance->table->Release(instance);
    m_state = State::Found;
}

bool Extension::succeeded(const char* operation, Status status)
{
    // Declining a printer sets a reason but not m_faulty, which is how isFaulty() tells the two
    // apart.
    if (status == kExtensionTakesNoPart)
        m_reason = "it does not serve this printer";
    else if (status != kNoError)
        stayOut(std::string(operation) + " failed with status " + std::to_string(status));
    return status == kNoError;
}

// Returns false in every case, so that a failing step can record its fault and return in one
// statement.
bool Extension::stayOut(std::string fault)
{
    m_reason = std::move(fault);
    m_faulty = true;
    return false;
}

bool Extension::open()
{
    // The pane is already visible when the extension's Open runs. An extension that is open
    // already gives true without a second Open, and one that was taken down gives false.
    if (m_state == State::Initialized) {
        m_pane.setVisible(true);
        if (m_interface->table->Open(m_context) == kNoError)
            m_state = State::Open;
        else
            m_pane.setVisible(false);
    }
    return m_state == State::Open;
}

void Extension::close()
{
    if (m_state != State::Open)
        return;
    // The state changes first, so a close() made from within the extension's Close returns at
    // once.
    m_state = State::Initialized;
    m_interface->table->Close(m_context);
    m_pane.setVisible(false);
}

Status Extension::save()
{
    // This needs an extension that takes part, but not an open pane.
    return m_interface->table->Sync(m_context, m_session, kSavingSync);
}

std::vector<SummaryLine> Extension::summary()
{
    std::optional<Array> titles;
    std::optional<Array> values;
    if (m_interface->table->GetSummaryText(m_context, titles, values) != kNoError || !titles || !values)
        return {};
    std::vector<SummaryLine> lines;
    // An entry that is not a string becomes empty text, which keeps titles and values paired.
    for (std::size_t i = 0; i < titles->size(); ++i)
        lines.push_back({(*titles)[i].string().value_or(u""), (*values)[i].string().value_or(u"")});
    return lines;
}

std::vector<std::filesystem::path> findExtensionBundles(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> bundles;
    // With the error code, a missing folder gives an empty list instead of an exception.
    std::error_code noFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, noFolder)) {
        if (entry.path().extension() == ".plugin")
            bundles.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting fixes the order of the panes in the chooser and of
    // their saving.
    std::ranges::sort(bundles);
    return bundles;
}

} // namespace host
