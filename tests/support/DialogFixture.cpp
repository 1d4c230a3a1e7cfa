/*
 * Works a plug-in through the printing system's calls, in the order the dialog would make them.
 * The constructor starts the toolbox, gets an instance from the factory, asks it for the dialog
 * extension interface, builds the window and calls Prologue. Initialize, Open, Sync, Close and
 * Terminate then act on the one context that Prologue filled in. Calls that fail return the
 * plug-in's status, while a broken setup throws.
 */
#include "tests/support/DialogFixture.h"

#include "platform/toolbox/Application.h"
#include "platform/toolbox/Nib.h"

#include <stdexcept>

namespace test {

using namespace platform;

namespace {

constexpr ControlID kPane{kPrintDialogSignature, 3};
constexpr std::string_view kDefinition = R"(
    <nib signature="pdlg">
      <window name="Print" title="Print" size="518 478" default="1" cancel="2">
        <pane id="3" at="16 16 486 410" hidden="true"/>
        <button id="2" at="294 438 100 26" title="Cancel" command="not!"/>
        <button id="1" at="402 438 100 26" title="Print" command="ok  "/>
      </window>
    </nib>)";

void require(bool condition, const std::string& complaint)
{
    if (!condition)
        throw std::runtime_error("DialogFixture: " + complaint);
}

} // namespace

DialogFixture::DialogFixture(std::unique_ptr<PrintJob> job, PlugIn plugIn)
    : m_job(std::move(job))
    , m_plugIn(std::move(plugIn))
{
    require(startToolbox(Display::Offscreen), "the toolbox does not start");
    require(Bundle::open(m_plugIn.bundle) != nullptr, m_plugIn.bundle.string() + " is no bundle");

    const Uuid typeID = Uuid::parse(kDialogExtensionTypeID).value();
    m_instance = m_plugIn.factory(nullptr, &typeID);
    require(m_instance != nullptr, "the factory made no instance");
    // Success is judged by this pointer alone, so it must start as null.
    void* interface = nullptr;
    m_instance->table->QueryInterface(m_instance, Uuid::parse(kDialogExtensionInterfaceID).value(),
                                      &interface);
    require(interface != nullptr, "the instance has no print dialog extension interface");
    m_interface = static_cast<DialogExtension*>(interface);

    m_window = createWindowFromDefinition(kDefinition, u"Print").value();
    m_prologueStatus = m_interface->table->Prologue(m_context, m_description);
}

DialogFixture::~DialogFixture()
{
    // The context is null after terminate(), and it has to be tested first because context()
    // dereferences it. A dialog still open is closed before its context goes, and the window is
    // disposed of last, after both references are released.
    if (m_context && context().open)
        close();
    terminate();
    m_interface->table->Release(&m_interface);
    m_instance->table->Release(m_instance);
    m_window.dispose();
}

void DialogFixture::start()
{
    for (const auto step : {&DialogFixture::initialize, &DialogFixture::open}) {
        const Status status = (this->*step)();
        // Throwing here ends the loop, so a plug-in that fails to initialize is never opened.
        require(status == kNoError, "the plug-in does not start: status " + std::to_string(status));
    }
}

Status DialogFixture::initialize()
{
    std::uint32_t flags = 0;
    return m_interface->table->Initialize(m_context, flags, nullptr, pane(), session());
}

Status DialogFixture::open()
{
    // The definition hides the pane, so it is made visible before the plug-in's Open runs. The
    // window is shown even when Open fails, and the caller learns of that from the status.
    pane().setVisible(true);
    const Status status = m_interface->table->Open(m_context);
    m_window.show();
    m_window.select();
    return status;
}

Status DialogFixture::close()
{
    const Status status = m_interface->table->Close(m_context);
    pane().setVisible(false);
    return status;
}

Status DialogFixture::sync(std::uint8_t reinitialize)
{
    return m_interface->table->Sync(m_context, session(), reinitialize);
}

Result<std::vector<DialogFixture::SummaryLine>> DialogFixture::summary()
{
    std::optional<Array> titles;
    std::optional<Array> values;
    if (const Status status = m_interface->table->GetSummaryText(m_context, titles, values))
        return Failure{status};
    // Titles and values are paired by index below, so arrays of unequal length would read past the
    // end of the shorter one.
    require(titles && values && titles->size() == values->size(), "the summary's two arrays do not match");

    std::vector<SummaryLine> lines;
    for (std::size_t i = 0; i < titles->size(); ++i)
        lines.emplace_back(toUtf8((*titles)[i].string().value()), toUtf8((*values)[i].string().value()));
    return lines;
}

Status DialogFixture::terminate()
{
    // The member is cleared as the context is handed over, which keeps the destructor from closing
    // a dialog that a test has already terminated.
    return m_interface->table->Terminate(std::exchange(m_context, nullptr), kNoError);
}

Control DialogFixture::pane() const
{
    return m_window.findControl(kPane);
}

Control DialogFixture::control(std::int32_t id) const
{
    // The plug-in's controls are found under the creator in its own pane description, and not
    // under the signature used for the pane.
    return m_window.findControl({m_description.creator, id});
}

} // namespace test
