// An extension that appends the calls it gets to the file "calls" beside its bundle. A test copies the
// bundle under several names; a copy whose name holds "Failing" and an operation's name fails in that.

#include "platform/printing/DialogExtension.h"
#include "platform/toolbox/Alert.h"
#include "platform/toolbox/Events.h"
#include "platform/toolbox/Menu.h"
#include "platform/toolbox/Nib.h"

#include <dlfcn.h>
#include <fstream>

namespace {

using namespace platform;

constexpr FourCC kAskCommand = "ask?"_cc;
constexpr ControlID kContent{"Test"_cc, 100};
// The checkbox that, while ticked, makes printing ask first.
constexpr ControlID kObjection{"Test"_cc, 1};
constexpr ControlID kPaper{"Test"_cc, 5};
constexpr int kTabItem = 3; ///< of kPaper, which is never enabled

// Besides defining the windows, its address tells bundle() which library this is. In Editor,
// Return and Escape stand for buttons 12 and 13.
constexpr std::string_view kWindows = R"(<nib signature="Test">
  <window name="Pane" size="300 200">
    <pane id="100" at="0 0 300 200">
      <checkbox id="1" at="0 0 200 22" title="Ask before printing"/>
      <button id="2" at="0 30 90 26" title="Edit" command="edit"/>
      <button id="3" at="100 30 90 26" title="Disabled" disabled="true"/>
      <button id="4" at="200 30 90 26" title="Hidden" hidden="true"/>
      <popup id="5" at="0 60 200 24"><item title="Plain"/><item title="Blank sheet"/><item title="Tab"/></popup>
    </pane>
  </window>
  <window name="Editor" title="Editor" size="300 100" default="12" cancel="13">
    <field id="10" at="10 10 200 24"/>
    <button id="11" at="10 60 90 26" title="Ask" command="ask?"/>
    <button id="13" at="105 60 90 26" title="Cancel" command="not!"/>
    <button id="12" at="200 60 90 26" title="OK" command="ok  "/>
  </window>
</nib>)";

// Made by prologue and deleted in Terminate. The handlers stay empty when initialize fails,
// declines or is never called.
struct Context {
    InstalledHandler paneCommands;
    InstalledHandler dialogCommands;
};

std::filesystem::path bundle()
{
    Dl_info library{};
    dladdr(&kWindows, &library);
    return std::filesystem::path(library.dli_fname).parent_path();
}

// Logs the call before it decides on failure, so failed calls are in the log too. All copies
// append to one file, and the temporary stream is closed before the return, which keeps their
// calls in order. FailingSave, for example, returns kFailed for Save and kNoError for the rest.
Status record(const std::string& operation)
{
    const std::string name = bundle().stem();
    std::ofstream(bundle().parent_path() / "calls", std::ios::app) << name << '.' << operation << ' ';
    return name == "Failing" + operation ? kFailed : kNoError;
}

// True only when the alert ends with OK; any other ending counts as a refusal.
bool ask()
{
    return Alert(AlertType::Caution, u"Really?", u"Think twice.", {.cancelText = u""})
               .run(Alert::standardFilter)
           == kAlertOK;
}

// Runs a new editor window each time, so typed text is not kept. Ask opens an alert within the
// modal loop, while any other command, OK and Cancel alike, ends the loop.
void runEditor()
{
    const Window editor = *createWindowFromDefinition(kWindows, u"Editor");
    const InstalledHandler handler =
        editor.installHandler({event::kCommand}, [&](HandlerCall&, Event& event) {
            if (event.get(parameter::kCommand) == kAskCommand)
                ask();
            else
                editor.quitModal();
            return kNoError;
        });
    editor.show();
    editor.runModal();
    editor.dispose();
}

// Returns before it allocates when told to fail, so that nothing is left to free. Otherwise the
// context belongs to the host until Terminate. Huge claims the largest width there is, so that no
// dialog can have room for it.
Status prologue(ExtensionContext& context, PaneDescription& pane)
{
    if (const Status status = record("Prologue"))
        return status;
    context = new Context;
    pane.title = std::make_shared<String>(bundle().stem().u16string() + u" pane");
    pane.maxWidth = bundle().stem() == "Huge" ? UINT32_MAX : 300;
    pane.maxHeight = 200;
    return kNoError;
}

Status initialize(ExtensionContext context, std::uint32_t&, ExtensionReference, const Control& pane,
                  PrintSession)
{
    if (const Status status = record("Initialize"))
        return status;
    // Checked after the call is logged, so that the log shows Initialize for a bundle that
    // declines.
    if (bundle().stem() == "Declining")
        return kExtensionTakesNoPart;

    // The controls are made in a window of their own, fitted to the dialog's pane and moved there.
    // Only then is that window disposed of, so that the controls outlive it.
    const Window source = *createWindowFromDefinition(kWindows, u"Pane");
    const Control content = source.findControl(kContent);
    content.setBounds(pane.bounds());
    Menu(content.find(kPaper)).setItemEnabled(kTabItem, false);
    pane.embed(content);
    source.dispose();

    // Of the controls in the pane only button 2 has a command, so the handler opens the editor
    // without looking at which command came.
    static_cast<Context*>(context)->paneCommands =
        pane.installHandler({event::kCommand}, [](HandlerCall&, Event&) {
            runEditor();
            return kNoError;
        });
    // Returning kNoError marks the command as handled, which keeps the dialog from printing. The
    // conditions run in this order so that the alert appears only for OK with the box ticked. The
    // content is captured by copy, as the handler runs after this function has returned.
    static_cast<Context*>(context)->dialogCommands =
        pane.window().installHandler({event::kCommand}, [content](HandlerCall&, Event& event) {
            const bool refused = event.get(parameter::kCommand) == command::kOK
                                 && content.find(kObjection).value() == 1 && !ask();
            return refused ? kNoError : kEventNotHandled;
        });
    return kNoError;
}

// GetAPIVersion and GetSummaryText log nothing, so the expected calls in the tests leave them out.
const DialogExtensionVTable kExtensionTable{
    .Release = [](DialogExtension**) { return record("Release"); },
    .GetAPIVersion = [](DialogExtension*, ExtensionAPIVersion&) { return kNoError; },
    .Prologue = prologue,
    .Initialize = initialize,
    .Sync = [](ExtensionContext, PrintSession,
               std::uint8_t restore) { return record(restore == 1 ? "Restore" : "Save"); },
    .GetSummaryText =
        [](ExtensionContext, std::optional<Array>& titles, std::optional<Array>& values) {
            // One title more than there are values, to see how the summary shows a title without
            // one.
            titles = Array{u"Colour", u"Without value"};
            values = Array{u"Blue"};
            return kNoError;
        },
    .Open = [](ExtensionContext) { return record("Open"); },
    .Close = [](ExtensionContext) { return record("Close"); },
    .Terminate =
        [](ExtensionContext context, Status) {
            delete static_cast<Context*>(context);
            return record("Terminate");
        },
};

// Every interface asked for is the same static extension, so Release has nothing to free. It logs
// Unload, to tell it from the Release of the extension itself.
const IUnknownVTable kUnknownTable{
    .QueryInterface =
        [](IUnknown*, Uuid, void** interface) {
            static DialogExtension extension{&kExtensionTable};
            *interface = &extension;
            return kQuerySucceeded;
        },
    .Release = [](IUnknown*) { return record("Unload"); },
};

} // namespace

// C linkage keeps the name as written, so that it can be looked up in the library. The arguments
// are ignored, and every call returns the same instance.
extern "C" [[gnu::visibility("default")]] IUnknown* RecorderFactory(const Allocator*, const Uuid*)
{
    static IUnknown instance{&kUnknownTable};
    return &instance;
}
